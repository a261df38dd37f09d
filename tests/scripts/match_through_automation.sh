#!/usr/bin/env bash
# A whole match through the automation protocol, from the home screen's match
# button: the fee taken and saved at once, the nickname typed, the
# matchmaking naming an opponent from the pool, the match with a fast bot
# (loss streak 1) let find at least one word and every word still to find
# dragged by the player, the result popup's reward collected (the coins
# saved once), then the offer of a new match confirmed without a second
# nickname question, and the match scene loaded again for the rematch.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$game" "$work" <<'PY'
import json, pathlib, subprocess, sys
game, work = sys.argv[1], pathlib.Path(sys.argv[2])
(work / "gamedata.json").write_text(json.dumps({"_coins": 500}))
(work / "prefs.json").write_text(json.dumps({"MiltiplayerLossInARaw": 1, "PlayerPlayedArcadeMode": 1, "PrivacySeen": 1}))
proc = subprocess.Popen([game, "--headless", "--control", "--seed", "11", "--data-dir", str(work)],
                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, encoding="utf-8")

def send(line):
    proc.stdin.write(line + "\n")
    proc.stdin.flush()
    answer = json.loads(proc.stdout.readline())
    assert answer.get("ok"), f"{line}: {answer}"
    return answer

def saved():
    return json.loads((work / "gamedata.json").read_text(encoding="utf-8"))

def find(tree, name):
    if tree.get("name") == name: return tree
    for child in tree.get("children", []):
        found = find(child, name)
        if found: return found
    return None

def managers():
    return send("dump Managers")["tree"]

def top_popup():
    panel = send("dump Canvas/PopupPanel")["tree"]
    shown = [c for c in panel.get("children", []) if c.get("active")]
    return shown[-1]["name"] if shown else ""

def matchmaking():
    send("seconds 1")
    assert top_popup() == "PopupMatchMaking", top_popup()
    send("seconds 7.5")
    assert send("scenes")["active"] == "MultiplayerScene"
    return send("prefs")["prefs"]

offer = "@Canvas/PopupPanel/PopupPlayMultiplayer/SafeArea/Frame/Card/ButtonConfirm"
send("frames 30")
assert send("scenes")["active"] == "HomeScene"
send("tap @Canvas/SafeArea/Modes/MatchButton")
send("seconds 1")
assert top_popup() == "PopupPlayMultiplayer", top_popup()
send(f"tap {offer}")
send(f"tap {offer}")  # the closing slide: no second fee
assert saved()["_coins"] == 450, "the fee is not saved at once, or taken twice"
send("seconds 1")
assert top_popup() == "PopupNickname", top_popup()
send("tap @Canvas/PopupPanel/PopupNickname/SafeArea/Frame/Card/InputField")
send("type Tester")
send("tap @Canvas/PopupPanel/PopupNickname/SafeArea/Frame/Card/ButtonConfirm")
first = matchmaking()
assert first["UserNickname"] == "Tester", first
assert first.get("BotName"), first

grid = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_{}_{}"
send("seconds 1.2")
level = send("records")["records"]["level"]
words = [w for w in level["<Words>k__BackingField"] if w["<Availability>k__BackingField"] != 0]
assert len(words) == 8, f"{len(words)} words"
assert all(3 <= len(w["<CoordinatesdInGrid>k__BackingField"]) <= 8 for w in words), words

# The bot's first find comes 5 to 15 seconds after the start.
send("seconds 15.5")
assert managers()["botScore"] > 0, "the bot found nothing in 15 s"
for word in words:
    found = {w["<Word>k__BackingField"] for w in send("records")["records"]["level"]["<WordsFound>k__BackingField"]}
    if word["<Word>k__BackingField"] in found: continue
    cells = word["<CoordinatesdInGrid>k__BackingField"]
    a, b = cells[0], cells[-1]
    send(f"drag {grid.format(int(a['x']), int(a['y']))} {grid.format(int(b['x']), int(b['y']))} 6")
    send("seconds 0.3")
scores = managers()
assert scores["wordsFound"] == 8, scores
assert scores["playerScore"] >= scores["botScore"], scores
send("seconds 6")
assert top_popup() == "PopupMultiplayerVictory", top_popup()

coins = send("records")["records"]["gamedata"]["_coins"]
card = "@Canvas/PopupPanel/PopupMultiplayerVictory/SafeArea/Frame/Card"
send(f"tap {card}/ButtonGet")
send(f"tap {card}/ButtonGet")  # a second tap pays nothing more
send("seconds 2.5")
assert saved()["_coins"] == coins + 50, (coins, saved()["_coins"])
send("seconds 1.5")
assert top_popup() == "PopupPlayMultiplayer", top_popup()

send(f"tap {offer}")
assert saved()["_coins"] == coins, "the fee is not saved at once"
prefs = matchmaking()  # the nickname is kept: no second question
assert prefs["UserNickname"] == "Tester", prefs
assert prefs.get("BotName"), prefs
assert prefs["MiltiplayerLossInARaw"] == 1, prefs
assert prefs["MULTIPLAYER_MATCHPLAYED"] == 2, prefs
assert saved()["_coins"] == coins, saved()["_coins"]
send("quit")
proc.wait(timeout=30)
assert proc.returncode == 0, proc.stderr.read()[-2000:]
print(f"match won {scores['playerScore']} to {scores['botScore']}; rematch against {prefs['BotName']}")
PY
