// The GLSL of the GL renderer's passes, kept apart from the code that drives them.
#pragma once

namespace engine::shaders {

// The world: lit by the sun, the sky and ground ambient, hazed by distance. Variants by define:
// WATER or FOAM for the water's surfaces, SHADOWS to read the sun's shadow map, SPOTS for up to
// four headlights, SHINY for polished paint and glass. Each costs a software rasteriser dearly
// where it is not needed, so the renderer picks the least that each draw needs.
extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
// The sun's shadow map: depth only.
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
// The sky behind everything: gradient, sun, clouds.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
// Particles and track marks: coloured, camera-space quads with their own alpha, hazed like the
// world. Particles are soft discs (`uSoft`), marks plain strips.
extern const char* const kEffectVertex;
extern const char* const kEffectFragment;

inline constexpr int kMaxSpotLights = 4;

}  // namespace engine::shaders
