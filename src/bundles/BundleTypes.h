#pragma once

// Registers the reflected types of the bundle runtime (its tables, managers, loaders and loading screens)
// so that content can name them; call once before content is read.
void RegisterBundleTypes();
