#!/usr/bin/env python3
"""Takes the match's screenshots for docs/: a match in progress with both
players' bars, the result popup, and the matchmaking with its opponent found.

    python3 scripts/match_screenshots.py build/ci/app/letterloom

Drives the game through the automation protocol (headless, seeded) and
halves the pictures with ImageMagick when it is there."""
import json, sys

from screenshot_session import ScreenshotSession

session = ScreenshotSession(sys.argv[1], 11, {"_coins": 500},
                            {"MiltiplayerLossInARaw": 1})
send, shot = session.send, session.shot


def found():
    return {w["<Word>k__BackingField"] for w in send("records")["records"]["level"]["<WordsFound>k__BackingField"]}


grid = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_{}_{}"
send("load MultiplayerScene")
send("seconds 1.2")
words = [w for w in send("records")["records"]["level"]["<Words>k__BackingField"] if w["<Availability>k__BackingField"]]
send("seconds 15.5")
played = 0
for word in words:
    if word["<Word>k__BackingField"] in found():
        continue
    cells = word["<CoordinatesdInGrid>k__BackingField"]
    a, b = cells[0], cells[-1]
    send(f"drag {grid.format(int(a['x']), int(a['y']))} {grid.format(int(b['x']), int(b['y']))} 6")
    send("seconds 0.3")
    played += 1
    if played == 3:
        send("seconds 1.5")
        shot("match-in-progress.png")
send("seconds 6")
shot("match-result-popup.png")
card = "@Canvas/PopupPanel/PopupMultiplayerVictory/SafeArea/Frame/Card"
send(f"tap {card}/ButtonGet")
send("seconds 4")
send("tap @Canvas/PopupPanel/PopupPlayMultiplayer/SafeArea/Frame/Card/ButtonConfirm")
send("seconds 1")
send("type Tester")
send("tap @Canvas/PopupPanel/PopupNickname/SafeArea/Frame/Card/ButtonConfirm")
send("seconds 1")
shot("match-matchmaking-searching.png")
for _ in range(60):
    send("seconds 0.1")
    if '"opponentFound": true' in json.dumps(send("dump Canvas/PopupPanel")["tree"]):
        send("seconds 0.6")
        shot("match-matchmaking.png")
        break
send("quit")
session.close()
