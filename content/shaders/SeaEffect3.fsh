// The map's water: two layers of ripples from the normal map drift across each other in screen
// space, bend the picture under them a little and catch the sun as glints.
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform sampler2D u_normalMap;
uniform float u_time;

const vec3 kSun = vec3(-0.35, 0.45, 0.82);

void main() {
    vec2 screen = gl_FragCoord.xy;
    vec2 drift = vec2(u_time * 0.012, u_time * 0.031);
    vec3 a = texture2D(u_normalMap, screen / 240.0 + drift).rgb * 2.0 - 1.0;
    vec3 b = texture2D(u_normalMap, screen / 170.0 - drift * 0.8 + vec2(0.37, 0.61)).rgb * 2.0 - 1.0;
    vec3 normal = normalize(vec3(a.xy + b.xy, 1.6));

    vec4 water = texture2D(u_texture, v_texCoord + normal.xy * 0.006);
    float glint = pow(max(dot(normal, normalize(kSun)), 0.0), 40.0);
    float shade = 0.92 + 0.08 * normal.y;
    water.rgb = water.rgb * shade + vec3(0.9, 0.97, 1.0) * glint * 0.6 * water.a;
    gl_FragColor = water * v_color;
}
