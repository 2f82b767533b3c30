#pragma once

// Installs the resource, scene and persistence seams into all four framework copies; run once at start-up,
// before a framework copy loads anything.
class EpisodeResourceSceneSeams {
public:
    static void InstallAll();
};
