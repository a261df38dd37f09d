#!/usr/bin/env python3
"""Takes the arcade's screenshots for docs/: an arcade level with its
countdown, the game-over popup, the tutorial's hand and the win popup with a
full star bar and its gift opened.

    python3 scripts/arcade_screenshots.py build/ci/app/letterloom

Drives the game through the automation protocol (headless, seeded) and
halves the pictures with ImageMagick when it is there."""
import json, sys

from screenshot_session import ScreenshotSession

# The ads notice and the reminders question answered already, so nothing pauses the countdown.
session = ScreenshotSession(sys.argv[1], 7, {"_coins": 240, "starsOwned": 96},
                            {"FirstInterstitialShowed": 1, "PrivacySeen": 1, "firstPopNotification": 1, "can_show_notification": 1})
send, shot = session.send, session.shot


grid = "@Canvas/SafeArea/GridArea/GridPanel/Grid/Cell_{}_{}"


def drag(word):
    cells = word["<CoordinatesdInGrid>k__BackingField"]
    a, b = cells[0], cells[-1]
    send(f"drag {grid.format(int(a['x']), int(a['y']))} {grid.format(int(b['x']), int(b['y']))} 6")


def listed():
    return [w for w in send("records")["records"]["level"]["<Words>k__BackingField"] if w["<Availability>k__BackingField"]]


# The tutorial's hand half way along its word.
send("load TutorialScene")
send("seconds 2.7")
shot("tutorial-hand.png")

# An arcade level with one word found and the countdown running down.
send("load GameArcadeScene")
send("seconds 1.2")
drag(listed()[0])
send("seconds 9")
shot("arcade-level-countdown.png")

# The first time-out offers its continue.
send("seconds 30")
shot("arcade-game-over.png")
send("tap @Canvas/PopupPanel/PopupArcadeGameOver/SafeArea/Frame/Card/Buttons/ButtonClose")



def wait_for(state):
    for _ in range(120):
        send("seconds 0.1")
        if f'"state": "{state}"' in json.dumps(send("dump Canvas/PopupPanel")["tree"]):
            return
    sys.exit(f"the win popup never reached {state}")


# The run's stars fill the bar, then the gift opens on its coins.
wait_for("Gift")
shot("win-popup-full-bar.png")
wait_for("BoxOpen")
send("seconds 1.2")
shot("win-popup-gift.png")
send("quit")
session.close()
