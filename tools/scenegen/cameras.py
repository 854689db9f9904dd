"""The player's camera views in a level (chase, close chase, bonnet, top-down), beside the chase
camera they tune."""

from .blocks import comp, ref


def camera_views(chase_id):
    return comp("CameraViews", {"chase": ref(chase_id), "closeDistance": 7, "closeHeight": 2.6,
                                "closeLookHeight": 1.4, "bonnetHeight": 2.3, "bonnetAhead": 1.0,
                                "topHeight": 38, "topSmoothing": 6})
