// Draws word sets from the game's dictionary, one set a line (words split by spaces), so that
// the peer and our generator time the very same words.
//   node wordsets.js <dictionary.txt> <sets> <words> <maxLength> > sets.txt
"use strict";
const fs = require("fs");
const [file, setsArg, wordsArg, maxArg] = process.argv.slice(2);
const sets = Number(setsArg), count = Number(wordsArg), maxLength = Number(maxArg);
const words = fs.readFileSync(file, "utf8").replace(/^\uFEFF/, "").split(",")
  .map((w) => w.trim()).filter((w) => w.length >= 3 && w.length <= maxLength);
let state = 2024;  // small fixed-seed generator: the same sets every run
const next = (n) => { state = (state * 1103515245 + 12345) % 2147483648; return state % n; };
for (let s = 0; s < sets; ++s) {
  const pool = words.slice();
  for (let i = 0; i < count; ++i) { const j = i + next(pool.length - i); [pool[i], pool[j]] = [pool[j], pool[i]]; }
  console.log(pool.slice(0, count).map((w) => w.toUpperCase()).join(" "));
}
