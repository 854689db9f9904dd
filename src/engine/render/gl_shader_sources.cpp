/*
 * Supplies the GLSL that lights and hazes the world, fills the sun's depth map, paints the sky and
 * draws effect quads. Within a pass the vertex stage hands values to the fragment stage by name,
 * so an out and its in have to change together, and attribute locations have to match the vertex
 * arrays drawn with them. The depth pass writes what the world's fragment stage later reads as
 * uShadowMap. uSunDir points the way the light travels, so the stages negate it to face the sun.
 * In uFogRange x is the distance where haze starts and y the inverse of the stretch over which it
 * fills.
 */
#include "engine/render/gl_shader_sources.h"

namespace engine::shaders {

// Ambient light goes by how far the normal points up: n.y of 1 takes the sky colour alone, 0 half
// of each, -1 the ground colour alone. Metre-based texturing takes the mesh to reach 0.5 either
// side of its origin, so a side's fixed coordinate equals the top's edge. With scale (4, 1, 2) and
// 2 metres per repeat, the corner at x = z = 0.5 gets (2, 1) / 2 = (1, 0.5) on the top and on the
// +x side alike. The side is picked by the object-space normal, and a tie between x and z goes to
// x.
const char* const kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uShadowViewProj;
uniform vec3 uObjectScale;
// xy: metres per repeat across and along (0: the mesh's own coordinates); zw: offset in repeats.
uniform vec4 uUvScale;
uniform vec3 uSunDir;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadowPos;
// The sun's and the sky's light, worked out per corner: exact on the flat faces most of the world
// is made of, and close on curved ones. It leaves the per-pixel work to textures and shadows,
// which is what a software rasteriser can afford.
out vec3 vAmbient;
out float vDiffuse;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPos = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vec3 n = normalize(vNormal);
  vAmbient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vDiffuse = max(dot(n, -uSunDir), 0.0);
  if (uUvScale.x > 0.0) {
    // Metres along the object's own axes: the top is laid in x and z, and each side takes the
    // top's edge straight down, as a slab's painted edge runs down its side (a road's kerb).
    vec3 p = aPosition * uObjectScale;
    vec3 h = 0.5 * uObjectScale;
    vec3 n = abs(aNormal);
    vec2 m = p.xz;
    if (n.x > n.y && n.x >= n.z) m = vec2(sign(aNormal.x) * h.x, p.z);
    else if (n.z > n.y && n.z > n.x) m = vec2(p.x, sign(aNormal.z) * h.z);
    vUv = m / uUvScale.xy + uUvScale.zw;
  } else {
    vUv = aUv;
  }
  vShadowPos = uShadowViewProj * world;
  gl_Position = uViewProj * world;
}
)";

// The defines have to be put in after the #version line, which GLSL wants first. WATER replaces
// the whole lit branch, so FOAM, SPOTS and SHINY have no effect on its colour. The shadow bias
// runs from 0.0008 facing the sun to 0.0038 at grazing angles. A headlight's cone starts at the
// cosine in uSpotDir.w and is full at the one in uSpotColor.w. Haze rises fast, then levels off:
// starting at 100 with a factor of 0.01, a point 150 away has f = 0.5 and is 0.75 fog. Colour is
// capped at 1 before hazing, so bright spots fade into the fog too.
const char* const kWorldFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadowPos;
in vec3 vAmbient;
in float vDiffuse;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec4 uEmissive;
uniform float uShininess;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform float uShadowStrength;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec3 uZenithColor;
uniform vec2 uFogRange;
uniform float uTime;
uniform vec4 uSpotPos[4];
uniform vec4 uSpotDir[4];
uniform vec4 uSpotColor[4];
out vec4 fragColor;

float sunVisibility(float facing) {
#if defined(SHADOWS)
  // The map's border counts as lit, and so does anything beyond its far end.
  vec3 p = vShadowPos.xyz * 0.5 + 0.5;
  // Faces turned away from the sun are dark anyway; grazing ones need a larger bias.
  float bias = 0.0008 + 0.003 * (1.0 - facing);
  // One filtered lookup compares four texels at once, which softens the edge.
  return mix(1.0, texture(uShadowMap, vec3(p.xy, min(p.z - bias, 1.0))), uShadowStrength);
#else
  return 1.0;
#endif
}

#if defined(SPOTS)
// Always all four: a loop of fixed length costs a software rasteriser far less than one that
// depends on a uniform. Unused ones are black.
vec3 headlights(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < 4; ++i) {
    vec3 toLight = uSpotPos[i].xyz - vWorldPos;
    float dist = length(toLight);
    vec3 l = toLight / max(dist, 1e-3);
    float cone = smoothstep(uSpotDir[i].w, uSpotColor[i].w, dot(-l, uSpotDir[i].xyz));
    float fade = clamp(1.0 - dist / uSpotPos[i].w, 0.0, 1.0);
    sum += uSpotColor[i].rgb * cone * fade * fade * max(dot(n, l), 0.0);
  }
  return sum;
}
#endif

vec3 hazed(vec3 c) {
  // With no haze the range's factor is 0, and so is the haze.
  float f = clamp((length(vWorldPos - uCameraPos) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
  return mix(c, uFogColor, f * (2.0 - f));
}

vec3 skyIn(vec3 dir) {
  return mix(uFogColor, uZenithColor, sqrt(clamp(dir.y, 0.0, 1.0)));
}

#if defined(WATER)
vec3 waveNormal() {
  // Two travelling wave trains over world x and z, crossing at an angle: the same on every slab,
  // so slabs meet unseen.
  vec2 w = vWorldPos.xz;
  vec2 slope = vec2(0.066, 0.024) * cos(dot(w, vec2(0.55, 0.20)) + uTime * 1.3) +
               vec2(0.052, -0.036) * cos(dot(w, vec2(1.30, -0.90)) + uTime * 2.7);
  return normalize(vec3(-slope.x, 1.0, -slope.y));
}
#endif

void main() {
  vec4 tex = texture(uTexture, vUv);
  float alpha = uColor.a * tex.a;
#if defined(WATER)
  vec3 view = normalize(uCameraPos - vWorldPos);
  vec3 n = waveNormal();
  float edge = 1.0 - max(dot(n, view), 0.0);
  float fresnel = 0.04 + 0.86 * (edge * edge) * (edge * edge);
  vec3 r = reflect(-view, n);
  vec3 sky = mix(uFogColor, uZenithColor, clamp(r.y * 1.6, 0.0, 1.0));
  vec3 colour = mix(uColor.rgb * tex.rgb * (uSkyAmbient + uSunColor * 0.4), sky, fresnel);
  // The sun's glitter off the wave tops: a sharp power, by squaring.
  float g = max(dot(r, -uSunDir), 0.0);
  g *= g;
  g *= g;
  g *= g;
  g *= g;
  g *= g;
  g *= g;
  g *= g;
  colour += uSunColor * (g * 1.4);
#else
  vec3 albedo = uColor.rgb * tex.rgb;
#if defined(FOAM)
  // Foam swells and thins as it washes back and forth over the edge.
  float wash = 0.5 + 0.5 * sin(uTime * 1.7 + vWorldPos.x * 0.35 + vWorldPos.z * 0.27);
  alpha = clamp(alpha * (0.7 + 0.6 * wash), 0.0, 1.0);
#endif
  float sun = vDiffuse > 0.0 ? sunVisibility(vDiffuse) : 1.0;
  vec3 light = vAmbient + uSunColor * (vDiffuse * sun);
#if defined(SPOTS)
  vec3 sn = normalize(vNormal);
  light += headlights(gl_FrontFacing ? sn : -sn);
#endif
  vec3 colour = albedo * light;
#if defined(SHINY)
  {
    vec3 n = normalize(vNormal);
    vec3 view = normalize(uCameraPos - vWorldPos);
    vec3 h = normalize(view - uSunDir);
    float shine = pow(max(dot(n, h), 0.0), 8.0 + 120.0 * uShininess) * uShininess * sun;
    float fresnel = pow(1.0 - max(dot(n, view), 0.0), 3.0) * uShininess;
    colour = mix(colour, skyIn(reflect(-view, n)), fresnel * 0.6) + uSunColor * shine;
  }
#endif
#endif
  colour += uEmissive.rgb;
  fragColor = vec4(hazed(min(colour, vec3(1.0))), alpha);
}
)";

// Uses the same uModel and uShadowViewProj product as vShadowPos in the world's vertex stage. The
// two have to stay in step, or the depth looked up belongs to another point and shadows come loose
// from their casters.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uShadowViewProj;
void main() {
  gl_Position = uShadowViewProj * uModel * vec4(aPosition, 1.0);
}
)";

// Empty because the rasteriser writes the depth by itself, and the shadow map's framebuffer has no
// colour to receive.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Setting z equal to w puts every corner at depth 1, so the pass needs a depth test that accepts
// equality. Below the horizon the ground colour is complete at dir.y = -0.25. The wide glow is the
// 24th power of s, from p8(s) cubed. The 0.12 added to the height keeps the cloud coordinates
// finite at the horizon. The blur level is 0 from dir.y = 0.35 up, 1 at 0.25 and 3.5 at the
// horizon, which takes a cloud texture with mipmaps.
const char* const kSkyVertex = R"(#version 330 core
// A grid over the screen at the far end of the depth range. The gradient, the sun's glow and
// where each corner looks into the cloud layer are worked out per corner: all of them change
// slowly across the sky, and the pixels in between only blend them.
layout(location = 0) in vec2 aNdc;
uniform vec3 uRight;
uniform vec3 uUp;
uniform vec3 uForward;
uniform vec2 uTanHalf;
uniform vec3 uZenithColor;
uniform vec3 uHorizonColor;
uniform vec3 uGroundColor;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec2 uCloudDrift;
out vec3 vDir;
out vec3 vColour;
out vec2 vCloudUv;
out float vCloudLod;
out float vCloudFade;
float p8(float x) {
  x *= x;
  x *= x;
  return x * x;
}
void main() {
  vec3 dir = normalize(uForward + uRight * aNdc.x * uTanHalf.x + uUp * aNdc.y * uTanHalf.y);
  vDir = dir;
  float h = dir.y;
  vec3 colour = h > 0.0 ? mix(uHorizonColor, uZenithColor, sqrt(h))
                        : mix(uHorizonColor, uGroundColor, clamp(-h * 4.0, 0.0, 1.0));
  float s = max(dot(dir, -uSunDir), 0.0);
  float s8 = p8(s);
  vColour = colour + uSunColor * (s8 * s8 * s8 * 0.35);
  // Clouds on a plane high above: nearer the horizon they crowd together and thin out.
  float up = max(h, 0.0);
  vCloudUv = dir.xz / (up + 0.12) * 0.22 + uCloudDrift;
  vCloudLod = clamp((0.35 - up) * 10.0, 0.0, 4.0);
  vCloudFade = h > 0.0 ? smoothstep(0.0, 0.18, h) : 0.0;
  gl_Position = vec4(aNdc, 1.0, 1.0);
}
)";

// The direction is normalised again because blending between corners shortens it, and the sun's
// disc lies between cosines only 0.0003 apart. The core is p8 of p8 of the ninth power, that is s
// to the 576th. A cover of 0.4 puts the cloud edge at 0.6: noise of 0.6 shows nothing, 0.75 half
// and 0.9 the full cloud. The mipmap level is given outright because automatic selection is
// undefined inside a branch that differs between pixels.
const char* const kSkyFragment = R"(#version 330 core
in vec3 vDir;
in vec3 vColour;
in vec2 vCloudUv;
in float vCloudLod;
in float vCloudFade;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uCloudCover;
uniform sampler2D uClouds;
out vec4 fragColor;
float p8(float x) {
  x *= x;
  x *= x;
  return x * x;
}
void main() {
  // The sun itself is too small for the grid: its disc and bright core are worked out here.
  float s = max(dot(normalize(vDir), -uSunDir), 0.0);
  vec3 colour = vColour + uSunColor * (p8(p8(p8(s) * s)) * 0.6 + smoothstep(0.9993, 0.9996, s));
  if (vCloudFade > 0.0 && uCloudCover > 0.0) {
    float n = textureLod(uClouds, vCloudUv, vCloudLod).r;
    float edge = 1.0 - uCloudCover;
    float c = smoothstep(edge, edge + 0.3, n) * vCloudFade;
    vec3 cloud = mix(vec3(0.78, 0.8, 0.84), vec3(1.0), clamp(n * 1.3 - 0.2, 0.0, 1.0));
    colour = mix(colour, cloud, c * 0.92);
  }
  fragColor = vec4(min(colour, vec3(1.0)), 1.0);
}
)";

// Positions arrive in world space already, so there is no model matrix, and the same value serves
// for the distance to the camera.
const char* const kEffectVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorldPos;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorldPos = aPosition;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// A uFogRange.y of 0 turns the haze off. Here f is blended in directly, while the world's haze
// uses f * (2 - f), so halfway through the range an effect is 0.5 fog and the world 0.75. Haze
// also thins the quad: at f = 1 an alpha of 0.8 drops to 0.4.
const char* const kEffectFragment = R"(#version 330 core
in vec3 vWorldPos;
in vec2 vUv;
in vec4 vColor;
uniform int uSoft;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  float a = vColor.a;
  if (uSoft == 1) a *= smoothstep(1.0, 0.35, length(vUv * 2.0 - 1.0));
  vec3 c = vColor.rgb;
  if (uFogRange.y > 0.0) {
    float f = clamp((length(vWorldPos - uCameraPos) - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    c = mix(c, uFogColor, f);
    a *= 1.0 - f * 0.5;
  }
  fragColor = vec4(c, a);
}
)";

}  // namespace engine::shaders
