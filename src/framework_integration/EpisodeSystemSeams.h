#pragma once

// Installs the options, save, text, interaction and pause seams into all four framework copies; run once at
// start-up, beside the resource and scene seams.
class EpisodeSystemSeams {
public:
    static void InstallAll();
};
