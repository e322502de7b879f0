// Writes the asset pack: expands the manifest, makes every asset on a pool of worker
// threads, packs the atlas frames onto their pages and writes the files. A file whose bytes
// did not change is left untouched, and a run whose stamp (the generator's own hash) matches
// the last complete run does nothing at all.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ag {

struct GenerateOptions {
    std::filesystem::path outDir;
    // When not empty, only these names are made: asset names, output file names or atlas
    // names ("outFram.plist"); the stamp is neither read nor written.
    std::vector<std::string> only;
    bool force = false; // ignore the stamp
    int jobs = 0;       // worker threads; 0 = one per core
    bool verbose = false;
    // The page's copy of the sounds instead of the pack: only the sounds, each as Ogg Vorbis
    // under its name with ".ogg" for ".mp3", made from the same samples as the pack's MP3.
    bool pageSounds = false;
};

struct GenerateReport {
    bool upToDate = false; // the stamp matched; nothing was made
    int filesWritten = 0;  // files whose bytes changed
    int filesUnchanged = 0;
    double seconds = 0;
};

GenerateReport generate(const GenerateOptions& options);

// "<name> <where> <size>" lines: every file of the pack and every atlas frame, in manifest order.
std::vector<std::string> listManifest();

} // namespace ag
