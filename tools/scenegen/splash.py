"""The splash scene: the loading bar, the privacy consent and the no-internet notice."""

from .blocks import backdrop, button, canvas, comp, image, loading_panel, obj, panel, ref, rgb, text
from .hud import DIM, GREEN, RED, WINDOW


def no_internet_root():
    """Its own root with its own canvas: the notice component moves it into the persistent
    scene when it wakes, so the menu and the levels can still show it."""
    notice = panel("NoInternetonnection", [
        image("Window", (0, 0), (900, 420), WINDOW, blocks=True),
        text("Title", (0, 120), (860, 90), "NO INTERNET", font=72, color=RED),
        text("Body", (0, 20), (860, 80), "Check your connection and try again.", font=40),
        button("Close", (0, -120), (360, 100), "OK", "no-internet", "NoInternetNotice",
               "NoIntBack"),
    ], id="no-internet-panel", active=False, color=DIM)
    return obj("NoInternetNotice", [
        comp("Canvas", {"referenceWidth": 1920, "referenceHeight": 1080, "sortOrder": 100}),
        comp("NoInternetNotice", {"notice": ref("no-internet-panel")})], [notice],
        id="no-internet")


def splash_scene():
    consent = panel("PrivacyPolicy", [
        image("Window", (0, -60), (1200, 620), WINDOW, blocks=True),
        text("Title", (0, 170), (1100, 90), "Your privacy", font=72),
        text("Body1", (0, 70), (1100, 60), "We use your data to show ads and improve the game.",
             font=38),
        text("Body2", (0, 10), (1100, 60), "Please read and accept our privacy policy to play.",
             font=38),
        button("Accept", (-230, -170), (400, 110), "ACCEPT", "splash", "SplashScreen",
               "AcceptPrivacyPolicy", color=GREEN),
        button("Read", (230, -170), (400, 110), "READ POLICY", "splash", "SplashScreen",
               "ReadPrivacyPolicy", color=rgb(0.35, 0.75, 0.95)),
    ], id="splash-privacy", active=False, color=rgb(0, 0, 0, 0.4))
    ui = canvas("SplashCanvas", [
        backdrop(),
        loading_panel((-811, 130), title="Loading...", id_panel="splash-loading",
                      id_bar="splash-bar", id_truck="splash-truckimage", bar_fill=0.116),
        consent,
    ])
    splash = obj("SplashScreen", [comp("SplashScreen", {
        "fillimage": ref("splash-bar"), "loadingPanel": ref("splash-loading"),
        "privacyPolicy": ref("splash-privacy"), "NoInternetonnection": ref("no-internet-panel"),
        "truckImage": ref("splash-truckimage")})], id="splash")
    return [obj("MainCamera", [comp("Camera", {"clearColor": rgb(0.07, 0.09, 0.13)})]),
            splash, ui, no_internet_root()]
