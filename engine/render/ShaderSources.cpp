#include "engine/render/ShaderSources.h"

namespace engine::shaders {

const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aColor;
layout(location = 8) in vec4 aColor2;
layout(location = 9) in vec4 aParams;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vColor2;
out vec4 vParams;
out float vLocalY;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Normals under non-uniform scale: M * (n / s^2) equals the inverse transpose for M = R * S.
    vec3 scale2 = vec3(dot(aModel0.xyz, aModel0.xyz), dot(aModel1.xyz, aModel1.xyz), dot(aModel2.xyz, aModel2.xyz));
    vNormal = mat3(model) * (aNormal / max(scale2, vec3(1e-8)));
    vWorld = world.xyz;
    vUv = aUv;
    vColor = aColor;
    vColor2 = aColor2;
    vParams = aParams;
    vLocalY = aPosition.y;
    gl_Position = uViewProjection * world;
}
)";

const char* const kFragmentCommon = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vColor2;
in vec4 vParams;
in float vLocalY;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;
uniform vec3 uFog;            // start, end, on (1) or off (0)
uniform vec3 uLightDirection; // where the light travels
uniform vec3 uLightColor;     // colour times intensity
uniform vec3 uAmbient;
out vec4 fragColor;
vec3 applyFog(vec3 rgb) {
    float d = distance(vWorld, uCameraPosition);
    float f = clamp((d - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0) * uFog.z;
    return mix(rgb, uFogColor.rgb, f);
}
vec3 lit(vec3 albedo) {
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    // Hemisphere ambient: tops catch the sky, undersides less, so box shapes read in shade too.
    float sky = 0.75 + 0.25 * n.y;
    return albedo * (uAmbient * sky + uLightColor * diffuse);
}
)";

const char* const kLitFragment = R"(
void main() {
    fragColor = vec4(applyFog(lit(vColor.rgb)), vColor.a);
}
)";

const char* const kUnlitFragment = R"(
void main() {
    fragColor = vec4(applyFog(vColor.rgb), vColor.a);
}
)";

// Stripes of the second colour along local y; params.x pans them, params.y is stripes per unit.
const char* const kFlowFragment = R"(
void main() {
    float s = fract(vLocalY * vParams.y - vParams.x);
    float band = smoothstep(0.0, 0.08, s) * (1.0 - smoothstep(0.42, 0.5, s));
    vec3 albedo = mix(vColor.rgb, vColor2.rgb, band * vColor2.a);
    fragColor = vec4(applyFog(lit(albedo)), vColor.a);
}
)";

// A round spot on a quad, fading out from params.x of its radius to the edge.
const char* const kDiscFragment = R"(
void main() {
    float r = length(vUv * 2.0 - 1.0);
    float a = vColor.a * (1.0 - smoothstep(vParams.x, 1.0, r));
    if (a <= 0.003) discard;
    fragColor = vec4(applyFog(vColor.rgb), a);
}
)";

const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane
}
)";

const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float t = smoothstep(-0.35, 0.55, dir.y);
    fragColor = vec4(mix(uSkyBottom, uSkyTop, t), 1.0);
}
)";

}  // namespace engine::shaders
