#pragma once

// Registers the reflected types of the framework integration, so that content can name them; more calls do
// nothing.
class FrameworkIntegrationTypes {
public:
    static void Register();
};
