"""The splash scene: the loading bar, the privacy consent and the no-internet notice."""

from .blocks import backdrop, button, canvas, comp, image, loading_panel, obj, panel, ref, rgb, text
from .hud import DIM, GREEN, RED, WINDOW


def no_internet_root():
    """Its own root with its own canvas: the notice component moves it into the persistent
    scene when it wakes, so the menu and the levels can still show it."""
    close = button("Close", (0, -120), (360, 100), "OK", "no-internet", "NoInternetNotice",
                   "NoIntBack")
    # The menu closes the notice with its own NoIntBack; a second binding without a target
    # object reaches the live menu, while a click still goes to the first one.
    close["components"].append(comp("Button", {"targetType": "MainMenu",
                                               "method": "NoIntBack"}))
    notice = panel("NoInternetonnection", [
        image("Window", (0, 0), (900, 420), WINDOW, blocks=True),
        text("Title", (0, 120), (860, 90), "NO INTERNET", font=72, color=RED),
        text("Body", (0, 20), (860, 80), "Check your connection and try again.", font=40),
        close,
    ], id="no-internet-panel", active=False, color=DIM)
    return obj("NoInternetNotice", [
        comp("Canvas", {"referenceWidth": 1920, "referenceHeight": 1080, "sortOrder": 100}),
        comp("NoInternetNotice", {"notice": ref("no-internet-panel")})], [notice],
        id="no-internet")


# The ad units and banner places the game hands to the ad networks; the sandbox networks serve
# test ads for any unit.
AD_SETTINGS = {
    "SmallBannerID": "sandbox-banner-small", "SmallBannerPosition": 1,
    "RemoteSmallBannerID": "sandbox-banner-second", "RemoteSmallBannerPosition": 2,
    "AdaptiveBannerID": "sandbox-banner-adaptive", "AdaptiveBannerPosition": 0,
    "RectBannerID": "sandbox-banner-rectangle", "RectBannerPosition": 4,
    "InterstitialID": "sandbox-interstitial", "RewardedID": "sandbox-rewarded",
    "FallbackGameID": "rigway-sandbox-game", "AppOpenID": "sandbox-app-open",
}


def services():
    """The start-up services: the backend check with the push messages (a persistent object),
    the hand-over to the ad façade and the launch counter."""
    return [obj("AppServices", [comp("FirebaseInitialize"), comp("PushMessageHandler")]),
            obj("AdsSettings", [comp("InitializeAdsManager", AD_SETTINGS)]),
            obj("LaunchCounter", [comp("UseOfRemoteConfig")])]


def consent_panel():
    """What the game keeps and why, in plain words, with the two ways to consent."""
    lines = [
        "Rigway keeps your progress, coins and settings on this device.",
        "It counts how often it is started and shows ads, which the ad",
        "networks may choose with your device's advertising identifier.",
        "Accept to play, or read the privacy policy first.",
    ]
    body = [text("Body%d" % (i + 1), (0, 120 - 58 * i), (1140, 56), line, font=34)
            for i, line in enumerate(lines)]
    return panel("PrivacyPolicy", [
        image("Window", (0, -40), (1240, 680), WINDOW, blocks=True),
        text("Title", (0, 220), (1100, 90), "Your privacy", font=72),
    ] + body + [
        button("Accept", (-230, -210), (400, 110), "ACCEPT", "splash", "SplashScreen",
               "AcceptPrivacyPolicy", color=GREEN),
        button("Read", (230, -210), (400, 110), "READ POLICY", "splash", "SplashScreen",
               "ReadPrivacyPolicy", color=rgb(0.35, 0.75, 0.95)),
    ], id="splash-privacy", active=False, color=rgb(0, 0, 0, 0.4))


def splash_scene():
    consent = consent_panel()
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
            splash, ui, no_internet_root()] + services()
