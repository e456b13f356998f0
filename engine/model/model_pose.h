// Poses of a model: the local translation, rotation and scale of every node, as the rest pose
// of the file or sampled from a clip, blended for cross-fades, and turned into matrices.
#pragma once
#include <vector>

#include "engine/model/model_data.h"

namespace tabby {

struct NodePose {
    Vec3 translation{0, 0, 0};
    Quat rotation = QuatIdentity();
    Vec3 scale{1, 1, 1};
};

// The file's own placement of every node.
void RestPose(const ModelData& model, std::vector<NodePose>& pose);
// Overwrites the nodes `clip` animates with their values at `time` (seconds). Looping clips
// wrap the time; others hold their first and last keys outside their span.
void SampleClip(const ModelClip& clip, float time, bool loop, std::vector<NodePose>& pose);
// Moves every node of `into` toward `other` by `weight` (0 keeps `into`, 1 takes `other`).
void BlendPoses(std::vector<NodePose>& into, const std::vector<NodePose>& other, float weight);
// The placement of every node in the file's space (parents applied), from a pose.
void NodeMatrices(const ModelData& model, const std::vector<NodePose>& pose, std::vector<Mat4>& out);
Mat4 PoseMatrix(const NodePose& p);

}  // namespace tabby
