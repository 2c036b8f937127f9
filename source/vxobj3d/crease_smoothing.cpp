/*
 * Computes one normal per corner for crease-angle smoothing. Smoother first lists, for each
 * vertex, the faces that use it, and starts every corner with its face's normal. run() then visits
 * each vertex and orders its faces into a fan of edge-sharing neighbours. It splits the fan into
 * groups wherever two adjacent faces fail the angle test. Each group of two or more faces gets the
 * normalised sum of its face normals at that vertex. Only corners of the visited vertex are
 * written, so the visits do not depend on each other's results.
 */
#include "vxobj3d/crease_smoothing.h"

#include <Dizivava.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

float dot(const Vec3 &a, const Vec3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

class Smoother {
public:
    Smoother(const SmoothingMesh &mesh, float creaseAngle)
        : mesh_(mesh), limit_(static_cast<float>(std::cos(creaseAngle * 0.01745329251994))),
          facesOfVertex_(static_cast<size_t>(mesh.vertexCount)) {
        const int faceCount = static_cast<int>(mesh.faceNormals.size());
        for (int f = 0; f < faceCount; ++f) {
            for (int k = mesh.cornerStart[f]; k < mesh.cornerStart[f + 1]; ++k) {
                std::vector<int> &faces = facesOfVertex_[static_cast<size_t>(mesh.cornerVertex[k])];
                // Faces are visited in increasing order, so checking the last entry is enough to
                // store a face that repeats a vertex only once.
                if (faces.empty() || faces.back() != f) {
                    faces.push_back(f);
                }
            }
        }
        normals_.resize(mesh.cornerVertex.size());
        for (int f = 0; f < faceCount; ++f) {
            for (int k = mesh.cornerStart[f]; k < mesh.cornerStart[f + 1]; ++k) {
                normals_[static_cast<size_t>(k)] = mesh.faceNormals[static_cast<size_t>(f)];
            }
        }
    }

    std::vector<Vec3> run() {
        for (int v = 0; v < mesh_.vertexCount; ++v) {
            smoothVertex(v);
        }
        return std::move(normals_);
    }

private:
    bool uses(int face, int vertex) const {
        const auto begin = mesh_.cornerVertex.begin();
        // A linear search over the corners of one face.
        return std::find(begin + mesh_.cornerStart[face], begin + mesh_.cornerStart[face + 1], vertex) !=
               begin + mesh_.cornerStart[face + 1];
    }

    // Neighbours share an edge: at least two vertices in common.
    bool neighbours(int a, int b) const {
        int shared = 0;
        for (int k = mesh_.cornerStart[a]; k < mesh_.cornerStart[a + 1]; ++k) {
            const int vertex = mesh_.cornerVertex[k];
            bool seenBefore = false;
            // A vertex repeated within face a is counted only at its first corner, so it cannot
            // supply both shared vertices.
            for (int earlier = mesh_.cornerStart[a]; earlier < k && !seenBefore; ++earlier) {
                seenBefore = mesh_.cornerVertex[earlier] == vertex;
            }
            // ++shared runs only for a new vertex that b also uses. Reaching two ends the search.
            if (!seenBefore && uses(b, vertex) && ++shared == 2) {
                return true;
            }
        }
        return false;
    }

    // The faces round the vertex ordered so that consecutive faces share an edge; faces that do
    // not connect to the fan's end are left out.
    std::vector<int> fanOf(const std::vector<int> &faces) const {
        std::deque<int> queue(faces.begin(), faces.end());
        // smoothVertex calls this only with two or more faces, so front() exists.
        std::vector<int> fan{queue.front()};
        queue.pop_front();
        size_t scannedWithoutMatch = 0;
        // Faces are compared only with the fan's current end, and a failed face is requeued.
        // Example with A–C and C–B sharing edges: [A], B fails, C joins, then B joins, giving A,
        // C, B. The loop stops after a full pass without a match.
        while (!queue.empty() && scannedWithoutMatch < queue.size()) {
            const int candidate = queue.front();
            queue.pop_front();
            if (neighbours(fan.back(), candidate)) {
                fan.push_back(candidate);
                scannedWithoutMatch = 0;
            } else {
                queue.push_back(candidate);
                ++scannedWithoutMatch;
            }
        }
        return fan;
    }

    bool smoothPair(int a, int b) const {
        return dot(mesh_.faceNormals[static_cast<size_t>(a)], mesh_.faceNormals[static_cast<size_t>(b)]) >
               limit_;
    }

    void smoothVertex(int vertex) {
        const std::vector<int> &faces = facesOfVertex_[static_cast<size_t>(vertex)];
        if (faces.size() < 2) {
            return;
        }
        const std::vector<int> fan = fanOf(faces);
        const size_t n = fan.size();
        if (n < 2) {
            return;
        }
        // With three or more faces, the fan closes into a ring when its last face shares an edge
        // with its first. Two faces are already joined by their one link.
        const bool ring = n > 2 && neighbours(fan.back(), fan.front());
        // groupOf[i]: the smoothing group of fan position i; a new group starts after every failing pair.
        std::vector<int> groupOf(n, 0);
        for (size_t i = 1; i < n; ++i) {
            const bool pass = smoothPair(fan[i - 1], fan[i]);
            // Example: over four faces, the pairs pass, fail, pass give groups 0, 0, 1, 1.
            groupOf[i] = pass ? groupOf[i - 1] : groupOf[i - 1] + 1;
        }
        if (ring && smoothPair(fan.back(), fan.front())) {
            // The group open at the end runs on over the start of the ring.
            const int startGroup = groupOf[0], endGroup = groupOf[n - 1];
            // With groups 0, 0, 1, 1 and a passing closing pair, group 0 is renamed 1, making one
            // group of four. When every pair passes, both ids are equal and nothing changes.
            for (int &group : groupOf) {
                if (group == startGroup) {
                    group = endGroup;
                }
            }
        }
        for (size_t i = 0; i < n; ++i) {
            const int group = groupOf[i];
            // Only the first fan position of each group sums that group. Later members are skipped
            // here.
            if (std::find(groupOf.begin(), groupOf.begin() + static_cast<long>(i), group) !=
                groupOf.begin() + static_cast<long>(i)) {
                continue; // handled with its first member
            }
            Vec3 sum{0, 0, 0};
            int members = 0;
            for (size_t j = i; j < n; ++j) {
                if (groupOf[j] == group) {
                    const Vec3 &normal = mesh_.faceNormals[static_cast<size_t>(fan[j])];
                    sum = {sum.x + normal.x, sum.y + normal.y, sum.z + normal.z};
                    ++members;
                }
            }
            if (members < 2) {
                continue; // a face alone keeps its face normal at the vertex
            }
            float averaged[3] = {sum.x, sum.y, sum.z};
            smNormalize(averaged);
            for (size_t j = i; j < n; ++j) {
                if (groupOf[j] == group) {
                    // Every corner of that face at this vertex gets the group's normal, including
                    // a repeated corner.
                    giveNormal(fan[j], vertex, toVec3(averaged));
                }
            }
        }
    }

    void giveNormal(int face, int vertex, const Vec3 &normal) {
        for (int k = mesh_.cornerStart[face]; k < mesh_.cornerStart[face + 1]; ++k) {
            if (mesh_.cornerVertex[k] == vertex) {
                normals_[static_cast<size_t>(k)] = normal;
            }
        }
    }

    const SmoothingMesh &mesh_;
    const float limit_;
    std::vector<std::vector<int>> facesOfVertex_;
    std::vector<Vec3> normals_;
};

} // namespace

std::vector<Vec3> creaseSmoothedNormals(const SmoothingMesh &mesh, float creaseAngle) {
    // The Smoother's reference to mesh stays valid because the temporary lives only until run()
    // returns.
    return Smoother(mesh, creaseAngle).run();
}
