"""The stand-alone loading screen."""

from .blocks import canvas, comp, loading_panel, obj, ref, rgb


def loading_scene():
    ui = canvas("LoadingCanvas", [
        loading_panel((-811, 130), title="Loading...", id_panel="loading-panel",
                      id_bar="loading-bar", id_truck="loading-truckimage", active=True),
    ])
    return [obj("MainCamera", [comp("Camera", {"clearColor": rgb(0.07, 0.09, 0.13)})]),
            obj("Loading", [comp("loading", {"fillimage": ref("loading-bar"),
                                             "loadingpanel2": ref("loading-panel")})]),
            ui]
