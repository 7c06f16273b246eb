// Loading a whole model for the game's loaders: the file, its textures and
// its tangents in one step.
#pragma once

class MeshModel;

// Deletes what model holds and puts a new MilkShape model in its place, read
// from path (none: the model stays empty), with its material textures from
// textureFolder (none: no textures) and, when asked, its tangents. Worker
// thread in loading jobs, loader context current.
void ReplaceMs3dModel(MeshModel*& model, const char* path, const char* textureFolder, bool tangents);
