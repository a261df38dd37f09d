// Times @blex41/word-search, as a black box, on word sets from wordsets.js.
//   node peer_time.js <rows> <cols> < sets.txt
// Prints: median_us p99_us all_placed tables
"use strict";
const WordSearch = require("@blex41/word-search");
const rows = Number(process.argv[2]), cols = Number(process.argv[3]);
const sets = require("fs").readFileSync(0, "utf8").trim().split("\n").map((l) => l.split(" "));
const micros = [];
let complete = 0;
const rounds = Math.max(1, Math.ceil(5000 / sets.length));
for (let warm = 0; warm < 200; ++warm) new WordSearch({ rows, cols, dictionary: sets[warm % sets.length], maxWords: sets[0].length });
for (let r = 0; r < rounds; ++r) {
  for (const words of sets) {
    const start = process.hrtime.bigint();
    const ws = new WordSearch({ rows, cols, dictionary: words, maxWords: words.length });
    const stop = process.hrtime.bigint();
    micros.push(Number(stop - start) / 1000);
    if (ws.words.length === words.length) ++complete;
  }
}
micros.sort((a, b) => a - b);
const at = (p) => micros[Math.min(micros.length - 1, Math.floor(p * micros.length))];
console.log(`${at(0.5).toFixed(2)} ${at(0.99).toFixed(2)} ${(complete / micros.length).toFixed(4)} ${micros.length}`);
