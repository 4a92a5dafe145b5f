"""The help page: its title frame, its lists, and one card for each topic of the two modes."""

from typing import NamedTuple

from paint.banners import BATTLE, RACE, banner
from paint.canvas import Canvas, write
from paint.diagrams import card, flyer, life_ring, points, route, station_by_lamp, token
from paint.icons import icon
from paint.lettering import headline
from paint.palette import AMBER, BLUE, CYAN, GOLD, GREEN, ICE, MIST, RED, WHITE, mix
from paint.panels import chevron, lamp, lit_panel, panel, round_button
from paint.shapes import polygon, slanted, star
from paint.station import phone, signal, station

STAGE = 290


class Topic(NamedTuple):
    title: str
    draw: object
    sentences: tuple


def stopping(canvas, colour=CYAN):
    station(canvas, 375, 450, 270, colour)
    token(canvas, "stop", "ON THE STATION", 135, 470, RED)
    signal(canvas, 525, 460, 90)
    phone(canvas, 635, 440, 190, "stop")


def syncing(canvas):
    station_by_lamp(canvas, 380, 397, 240)
    token(canvas, "stopwatch", "LAP TIMES", 150, 470, CYAN)
    signal(canvas, 525, 460, 90)
    phone(canvas, 635, 440, 190, "save")


def winning_a_race(canvas):
    route(canvas, "M 360 490 C 570 490 570 400 360 400 C 20 400 20 490 360 490", CYAN)
    station(canvas, 360, 450, 270)
    flyer(canvas, 190, 490, 200, RED)
    token(canvas, "trophy", "3 LAPS", 620, 470, GOLD)


def disqualification(canvas):
    station(canvas, 375, 450, 270)
    token(canvas, "hourglass", "360 SECONDS", 135, 470, AMBER)
    flyer(canvas, 600, 400, 180, BLUE, heading=-1)
    token(canvas, "barred", "", 600, 516, RED, radius=38)


def restarting(canvas, lamp_spot=(380, 397), colour=CYAN):
    station_by_lamp(canvas, *lamp_spot, 240, colour)
    token(canvas, "again", "NEW GAME", 145, 470, colour)
    token(canvas, "people", "SAME PILOTS", 610, 470, GREEN)


def winning_a_battle(canvas):
    station(canvas, 375, 450, 270, AMBER)
    flyer(canvas, 170, 480, 210, RED)
    canvas.light(296, 476, 56, AMBER)
    canvas.fill(star(296, 476, 34, points=8, waist=0.3), WHITE)
    life_ring(canvas, 615, 460, 84, 12, CYAN)


def losing_a_battle(canvas):
    station(canvas, 375, 450, 270, RED)
    token(canvas, "hourglass", "00:00.00", 135, 470, RED)
    life_ring(canvas, 615, 460, 84, 4, RED)


def restart_rules(game):
    return (f"Choose a new {game} on the station to go back to check-in.", "The same pilots keep their rows.",
            f"A {game} that is still running is not saved.")


RACE_TOPICS = (
    Topic("STOP THE RACE", stopping,
          ("End the race on the station: the clock stops and the race is saved as it stands.",
           "The home button quits a running race at any time, but does not save it.")),
    Topic("SYNC RACE RECORD", syncing,
          ("The station keeps its own lap times and can send them to the app.",
           "Keep your device within 50 cm meanwhile.", "The race is then ranked by the station's times.")),
    Topic("HOW TO WIN", winning_a_race,
          ("Cross the station to start timing.", "Fly three laps. A lap ends each time you cross the station again.",
           "The shortest total time wins.")),
    Topic("DISQUALIFIED PLAYERS", disqualification,
          ("A lap may take 360 seconds at most.", "You must start within the first 360 seconds.",
           "A record synced from the station must show all three laps.")),
    Topic("RESTART A NEW GAME", restarting, restart_rules("race")))
BATTLE_TOPICS = (
    Topic("STOP THE BATTLE", lambda canvas: stopping(canvas, AMBER),
          ("End the battle on the station: the clock stops and the battle is saved as a defeat.",
           "The back key quits a running battle at any time, but does not save it.")),
    Topic("HOW TO WIN", winning_a_battle,
          ("The station has twelve life points. Hit it to take them away, one after another.",
           "Level 2 begins with nine left, level 3 with six.", "Destroy it within 360 seconds to win.")),
    Topic("GAME OVER", losing_a_battle,
          ("A battle lasts 360 seconds at most.", "The alarm sounds for the last ten seconds.",
           "If the station still stands when time runs out, the battle is lost.")),
    Topic("RESTART A NEW GAME", lambda canvas: restarting(canvas, (372, 400), AMBER), restart_rules("battle")))


def topic_card(topic, mode):
    canvas = card(750, 680, STAGE, mode.colour, mode.body)
    headline(canvas, topic.title, 375, 628, 46, ICE, halo=mode.colour)
    topic.draw(canvas)
    points(canvas, topic.sentences, 36, STAGE - 60, 31, mode.colour)
    return canvas


def title_frame():
    canvas = Canvas(300, 120)
    panel(canvas, polygon((56, 3), (244, 3), (297, 117), (3, 117)))
    return {"help_tit_bg_l.png": canvas.columns(0, 120), "help_tit_bg_m.png": canvas.columns(140, 4),
            "help_tit_bg_r.png": canvas.columns(244, 56)}


def topic_button(chosen):
    canvas = Canvas(590, 88)
    shape = slanted(2, 3, 586, 82)
    if chosen:
        lit_panel(canvas, shape, mix(CYAN, BLUE, 0.6))
    else:
        panel(canvas, shape, glow=0)
    icon(canvas, "next", 534, 44, 34, ICE if chosen else MIST, weight=1.4)
    return canvas


def build(out):
    pictures = {"help_list_racing.png": banner(RACE, 840, 220), "help_list_battle.png": banner(BATTLE, 840, 220),
                "help_list_bg.png": topic_button(chosen=False), "help_list_bg_o.png": topic_button(chosen=True),
                "help_btn_close.png": round_button(64, "cross", RED), "help_detail_light_red.png": lamp(36, RED),
                "scroll_dw.png": chevron(100, 60, turn=270), "scroll_up.png": chevron(100, 60, turn=90),
                **title_frame()}
    for name, mode, topics in (("racing", RACE, RACE_TOPICS), ("battle", BATTLE, BATTLE_TOPICS)):
        for number, topic in enumerate(topics, 1):
            pictures[f"help_detail_{name}_{number}.png"] = topic_card(topic, mode)
    write(out, "help", pictures)
