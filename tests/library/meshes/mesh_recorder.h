// Records what a mesh node puts into its display list, one line per call, for example
// "begin 9", "color 1 0 0", "normal 0 0 1", "vertex 0 1 0", "shade flat", "cull on".
#pragma once

#include <Dizivava.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

struct MeshRecorder {
    void cullFace(bool on) { calls.push_back(on ? "cull on" : "cull off"); }
    void pushCurrent() { calls.push_back("push"); }
    void popCurrent() { calls.push_back("pop"); }
    void shadeModel(GLenum model) { calls.push_back(model == GL_FLAT ? "shade flat" : "shade smooth"); }
    void begin(GLenum mode) { calls.push_back("begin " + std::to_string(mode)); }
    void end() { calls.push_back("end"); }
    void color(const float *rgb) { calls.push_back(line("color", rgb[0], rgb[1], rgb[2])); }
    void normal(const Vec3 &n) { calls.push_back(line("normal", n.x, n.y, n.z)); }
    void vertex(const Vec3 &v) { calls.push_back(line("vertex", v.x, v.y, v.z)); }

    // Values rounded to 4 decimals, so that float noise and −0 do not count.
    static std::string line(const char *what, float x, float y, float z) {
        const auto rounded = [](float v) { return std::round(v * 1e4f) / 1e4f + 0.0f; };
        char text[96];
        std::snprintf(text, sizeof text, "%s %.4g %.4g %.4g", what, rounded(x), rounded(y), rounded(z));
        return text;
    }

    // The calls that start with `prefix`.
    std::vector<std::string> only(const std::string &prefix) const {
        std::vector<std::string> matching;
        for (const std::string &call : calls) {
            if (call.compare(0, prefix.size(), prefix) == 0) {
                matching.push_back(call);
            }
        }
        return matching;
    }

    std::vector<std::string> calls;
};
