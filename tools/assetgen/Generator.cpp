/*
 * Turns the manifest into a folder of pictures, sounds and texture atlases, and does no work when
 * the folder already matches this executable. generate() expands the manifest, groups the frames
 * into atlas plans, picks what is wanted, makes the speech on one thread and then the other assets
 * on several. Atlas frames are not written singly: they stay in memory until a second parallel
 * pass packs them into pages and writes each atlas's plist. The workers share one Writer, which
 * leaves files with equal contents alone. A full run ends by removing outdated files and writing
 * its records, the stamp last.
 */
#include "tools/assetgen/Generator.h"

#include "tools/assetgen/core/Draw.h"

#include "tools/assetgen/Manifest.h"
#include "tools/assetgen/atlas/Packer.h"
#include "tools/assetgen/atlas/Plist.h"
#include "tools/assetgen/audio/Mp3.h"
#include "tools/assetgen/audio/Vorbis.h"
#include "tools/assetgen/core/Random.h"
#include "tools/assetgen/io/Encoders.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace ag {
namespace {

namespace fs = std::filesystem;

// Both are written by full runs only: the stamp holds generatorStamp()'s text, the list one output
// name a line.
constexpr char kStampFile[] = ".assetgen-stamp";
constexpr char kFileList[] = ".assetgen-files";
// Beside the stamp: each picture with words in it and the height of its smallest text, in the
// picture's pixels, so a test can tell how tall a screen shows them.
constexpr char kTextSizes[] = ".assetgen-text-sizes";

// The length is compared first, because the subtraction would wrap round for a string shorter than
// the suffix.
bool endsWith(const std::string& s, const char* suffix) {
    const std::string tail(suffix);
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A file that cannot be opened reads as an empty vector, not as an error.
std::vector<uint8_t> readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The generator's identity: a hash of its own executable, so a rebuilt generator (new art,
// new code) always regenerates and an unchanged one never does.
std::string generatorStamp() {
    const std::vector<uint8_t> exe = readBytes("/proc/self/exe");
    const std::string_view view(reinterpret_cast<const char*>(exe.data()), exe.size());
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fnv1a(view)));
    return text;
}

// Used by several workers at once: the folder does not change after construction and the counters
// are atomic. Two workers must not write the same name at the same time, since they would share
// one temporary file.
class Writer {
public:
    explicit Writer(fs::path dir) : dir_(std::move(dir)) {}

    void write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const fs::path path = dir_ / name;
        // Equal contents are left untouched, so the file keeps its modification time and whatever
        // depends on it need not be rebuilt.
        if (fs::exists(path) && readBytes(path) == bytes) {
            ++unchanged_;
            return;
        }
        // The bytes go to a temporary file in the same folder, so the rename stays within one file
        // system and replaces the old file in one step; a reader sees the old contents or the new,
        // not half of them.
        const fs::path temp = dir_ / ("." + name + ".tmp");
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out)
                throw std::runtime_error("assetgen: cannot write " + path.string());
        }
        fs::rename(temp, path);
        ++written_;
    }
    void write(const std::string& name, const std::string& text) {
        write(name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    int written() const { return written_; }
    int unchanged() const { return unchanged_; }

private:
    fs::path dir_;
    std::atomic<int> written_{0};
    std::atomic<int> unchanged_{0};
};

// Runs `count` jobs on `threads` workers; the first exception is rethrown after all stop.
template <class Job> void runParallel(size_t count, int threads, Job&& job) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    // Each worker claims the next free index until none is left, so long and short jobs even out
    // without being dealt beforehand.
    auto worker = [&] {
        for (;;) {
            const size_t index = next++;
            if (index >= count)
                return;
            try {
                job(index);
            } catch (...) {
                std::lock_guard lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                // Moves the counter to the end, so jobs not yet claimed are dropped while those
                // already running finish.
                next = count;
            }
        }
    };
    std::vector<std::thread> pool;
    // At least one worker and no more than there are jobs: 3 jobs on 8 threads use 3, and a thread
    // count of 0 becomes 1.
    const int n = std::max(1, std::min<int>(threads, static_cast<int>(count)));
    for (int i = 1; i < n; ++i)
        pool.emplace_back(worker);
    // The calling thread is a worker too, which is why the loop above starts at 1: for n = 4 it
    // adds three threads.
    worker();
    for (std::thread& t : pool)
        t.join();
    // All the threads are joined by now, so the exception is read without the lock.
    if (failure)
        std::rethrow_exception(failure);
}

Image paint(const Asset& asset, double& smallestText) {
    const Entry& e = *asset.entry;
    Canvas canvas(e.width, e.height);
    // This result is dropped on purpose: it clears away what an earlier picture left, so that the
    // second call speaks of this picture alone.
    takeSmallestText();
    e.paint(canvas, asset.args);
    smallestText = takeSmallestText();
    return canvas.image();
}

// Sounds at 44100 Hz and above get 96 kbit/s, lower rates 48; a 22050 Hz sound gets 48.
int mp3Kbps(const Pcm& pcm) {
    return pcm.rate >= 44100 ? 96 : 48;
}

// libvorbis's quality 0.3 (oggenc -q 3). Measured against the synthesiser's own samples (the mean
// error of the loudness in each critical band, 46 ms frames), the music and the voices come out as
// close as the pack's 96 and 48 kbit/s MP3 (0.5 to 0.7 dB), where 0.2 is a fifth to a third further
// off; the page's copy of all the sounds is still 13 % smaller, 22 % once compressed for sending
// (the Vorbis set-up headers each file repeats compress away).
constexpr float kPageVorbisQuality = 0.3f;

// Replaces what follows the last dot: "shot.mp3" with ".ogg" becomes "shot.ogg". A name without a
// dot just has the extension added.
std::string withExtension(const std::string& name, const char* extension) {
    return name.substr(0, name.rfind('.')) + extension;
}

// The sounds alone, named for the page's copy.
std::vector<Asset> pageSoundsOf(std::vector<Asset> assets) {
    std::vector<Asset> sounds;
    for (Asset& a : assets)
        if (a.entry->sound) {
            // The outputs are renamed along with the name, so the up-to-date check, the file list
            // and the names accepted in options.only agree with the files written.
            a.name = withExtension(a.name, ".ogg");
            for (std::string& out : a.outputs)
                out = withExtension(out, ".ogg");
            sounds.push_back(std::move(a));
        }
    return sounds;
}

struct AtlasPage {
    std::string page;           // the manifest's page: empty for the atlas's first picture
    std::vector<size_t> frames; // indices into the asset list
};

// One atlas: a plist and one picture for each page. frames() joins the pages' indices in page
// order.
struct AtlasPlan {
    Target target;
    std::vector<AtlasPage> pages; // the first picture first
    std::vector<size_t> frames() const {
        std::vector<size_t> all;
        for (const AtlasPage& p : pages)
            all.insert(all.end(), p.frames.begin(), p.frames.end());
        return all;
    }
};

// Groups the frames by target, then by page, in manifest order. A target without frames gets no
// plan, so the result can be shorter than atlasTargets().
std::vector<AtlasPlan> planAtlases(const std::vector<Asset>& assets) {
    std::vector<AtlasPlan> plans;
    for (Target t : atlasTargets()) {
        // The unnamed page is put in first, so it leads whatever the manifest's order. Frames 0, 1
        // and 2 on pages "2", "" and "2" give the unnamed page with frame 1, then page "2" with
        // frames 0 and 2.
        AtlasPlan plan{t, {AtlasPage{}}};
        for (size_t i = 0; i < assets.size(); ++i) {
            if (assets[i].entry->target != t)
                continue;
            const std::string& page = assets[i].entry->page;
            auto it = std::find_if(plan.pages.begin(), plan.pages.end(),
                                   [&](const AtlasPage& p) { return p.page == page; });
            if (it == plan.pages.end())
                it = plan.pages.insert(plan.pages.end(), AtlasPage{page, {}});
            it->frames.push_back(i);
        }
        // Named pages only add to the first picture, so an atlas that has them but nothing on its
        // unnamed page stops the run.
        if (plan.pages.front().frames.empty() && plan.pages.size() > 1)
            throw std::logic_error(std::string("assetgen: ") + atlasName(t) +
                                   " has no frame on its first page");
        if (!plan.pages.front().frames.empty())
            plans.push_back(std::move(plan));
    }
    return plans;
}

std::string plistName(Target t) {
    return std::string(atlasName(t)) + ".plist";
}
// For an atlas called "ui", the empty page gives "ui.png" and page "2" gives "ui_2.png".
std::string pictureName(Target t, const std::string& page) {
    return std::string(atlasName(t)) + (page.empty() ? "" : "_" + page) + ".png";
}

std::vector<std::string> atlasOutputs(const AtlasPlan& plan) {
    std::vector<std::string> names{plistName(plan.target)};
    for (const AtlasPage& p : plan.pages)
        names.push_back(pictureName(plan.target, p.page));
    return names;
}

// Every file a full run makes from these assets, apart from the records beside the stamp. The same
// list serves the up-to-date check and the removal of old files.
std::vector<std::string> allOutputs(const std::vector<Asset>& assets) {
    std::vector<std::string> names;
    for (const Asset& a : assets)
        names.insert(names.end(), a.outputs.begin(), a.outputs.end());
    for (const AtlasPlan& plan : planAtlases(assets))
        for (const std::string& name : atlasOutputs(plan))
            names.push_back(name);
    return names;
}

} // namespace

// Each line has three fields: a name, the plist that holds it or the word "file", and the size or
// "-".
std::vector<std::string> listManifest() {
    const std::vector<Asset> assets = expandManifest();
    std::vector<std::string> lines;
    for (const Asset& a : assets) {
        const Entry& e = *a.entry;
        const std::string size = e.width > 0 ? std::to_string(e.width) + "x" + std::to_string(e.height) : "-";
        if (e.target != Target::File) {
            lines.push_back(a.name + " " + plistName(e.target) + " " + size);
            continue;
        }
        // An asset may write several files; the size belongs only to the one that bears the
        // asset's own name.
        for (const std::string& out : a.outputs)
            lines.push_back(out + " file " + (out == a.name ? size : "-"));
    }
    for (const AtlasPlan& plan : planAtlases(assets))
        for (const std::string& name : atlasOutputs(plan))
            lines.push_back(name + " file -");
    return lines;
}

// With options.only set, the run is partial: it makes just the named things, skips the up-to-date
// check and leaves the stamp, the file list and the text sizes as they were.
GenerateReport generate(const GenerateOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    GenerateReport report;
    const std::vector<Asset> assets = options.pageSounds ? pageSoundsOf(expandManifest()) : expandManifest();
    const std::vector<AtlasPlan> atlases = planAtlases(assets);
    const bool partial = !options.only.empty();
    fs::create_directories(options.outDir);

    const std::string stamp = generatorStamp();
    const fs::path stampPath = options.outDir / kStampFile;
    if (!partial && !options.force && fs::exists(stampPath)) {
        const std::vector<uint8_t> old = readBytes(stampPath);
        // The stamp shows that the same generator finished here; the loop then catches outputs
        // deleted since. Only their existence is checked, not their contents.
        bool complete = std::string(old.begin(), old.end()) == stamp;
        for (const std::string& name : allOutputs(assets))
            complete = complete && fs::exists(options.outDir / name);
        if (complete) {
            report.upToDate = true;
            return report;
        }
    }

    // What to make.
    const std::set<std::string> only(options.only.begin(), options.only.end());
    std::vector<bool> wanted(assets.size(), !partial);
    std::vector<bool> atlasWanted(atlases.size(), !partial);
    if (partial) {
        for (size_t i = 0; i < assets.size(); ++i) {
            // An asset can be asked for by its own name or by any file it writes.
            wanted[i] = only.count(assets[i].name) > 0;
            for (const std::string& out : assets[i].outputs)
                wanted[i] = wanted[i] || only.count(out) > 0;
        }
        for (size_t k = 0; k < atlases.size(); ++k) {
            bool want = false;
            for (const std::string& name : atlasOutputs(atlases[k]))
                want = want || only.count(name);
            const std::vector<size_t> frames = atlases[k].frames();
            for (size_t i : frames)
                want = want || wanted[i];
            // Asking for the plist, a picture or a single frame remakes the whole atlas, because
            // packing needs the pixels of all its frames and those are not read back from disk.
            atlasWanted[k] = want;
            if (want) // an atlas needs all of its frames
                for (size_t i : frames)
                    wanted[i] = true;
        }
        // A name that means nothing is a mistake worth stopping for, not an empty run.
        std::set<std::string> known;
        for (const Asset& a : assets) {
            known.insert(a.name);
            known.insert(a.outputs.begin(), a.outputs.end());
        }
        for (const AtlasPlan& plan : atlases)
            for (const std::string& name : atlasOutputs(plan))
                known.insert(name);
        // Checked before the Writer is made, so a mistyped name stops the run with no file
        // written.
        for (const std::string& name : only)
            if (!known.count(name))
                throw std::runtime_error("assetgen: --only " + name + ": no such asset");
    }

    Writer writer(options.outDir);

    // Speech first, on this thread alone: espeak-ng draws on rand(), which cairo also calls,
    // so lines are only repeatable while nothing else runs.
    std::map<size_t, Pcm> speech;
    for (size_t i = 0; i < assets.size(); ++i)
        if (wanted[i] && assets[i].entry->voice)
            speech[i] = assets[i].entry->sound(assets[i].args);

    // Sized in advance, one slot for each asset, so each worker fills its own slot without a lock
    // and no slot moves.
    std::vector<Image> frameImages(assets.size());
    std::vector<double> smallestTexts(assets.size(), 0);
    std::vector<size_t> jobs;
    for (size_t i = 0; i < assets.size(); ++i)
        if (wanted[i])
            jobs.push_back(i);
    // hardware_concurrency() may return 0 when it cannot tell; runParallel() then uses one worker.
    const int threads =
        options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency());

    runParallel(jobs.size(), threads, [&](size_t k) {
        const size_t index = jobs[k];
        const Asset& asset = assets[index];
        const Entry& e = *asset.entry;
        if (options.verbose)
            std::fprintf(stderr, "assetgen: %s\n", asset.name.c_str());
        if (e.target != Target::File) {
            // Kept in memory for the atlas pass below instead of being written.
            frameImages[index] = paint(asset, smallestTexts[index]);
        } else if (e.files) {
            for (const OutFile& f : e.files(asset.args))
                writer.write(f.name, f.bytes);
        } else if (e.sound) {
            // Voice lines were all made above and the map is only read from here on, so the
            // workers can search it together without a lock.
            const auto spoken = speech.find(index);
            const Pcm pcm = spoken != speech.end() ? spoken->second : e.sound(asset.args);
            writer.write(asset.name,
                         options.pageSounds
                             ? encodeVorbis(pcm, kPageVorbisQuality, static_cast<uint32_t>(fnv1a(asset.name)))
                             : encodeMp3(pcm, mp3Kbps(pcm)));
        } else if (endsWith(asset.name, ".jpg")) {
            // The extension decides the format: ".jpg" is encoded as JPEG, any other painted file
            // as PNG.
            writer.write(asset.name, encodeJpeg(paint(asset, smallestTexts[index])));
        } else {
            writer.write(asset.name, encodePng(paint(asset, smallestTexts[index])));
        }
    });

    // Starts only after the first pass has joined its workers, when the images of every wanted
    // atlas are complete.
    runParallel(atlases.size(), threads, [&](size_t k) {
        if (!atlasWanted[k])
            return;
        const AtlasPlan& plan = atlases[k];
        std::vector<PackedPage> packed;
        for (const AtlasPage& p : plan.pages) {
            std::vector<std::pair<std::string, std::pair<int, int>>> sizes;
            std::vector<const Image*> pictures;
            for (size_t i : p.frames) {
                // sizes and pictures are filled side by side, so the same position in both means
                // the same frame.
                sizes.push_back({assets[i].name, {assets[i].entry->width, assets[i].entry->height}});
                pictures.push_back(&frameImages[i]);
            }
            const std::string picture = pictureName(plan.target, p.page);
            std::optional<PackedPage> page = packFrames(sizes);
            if (!page)
                throw std::runtime_error("assetgen: the frames of " + picture + " do not fit one " +
                                         std::to_string(kMaxPageSize) + " page");
            writer.write(picture, encodeAtlasPage(composePage(*page, pictures)));
            packed.push_back(std::move(*page));
        }
        // Built once packed has stopped growing, because it keeps pointers to the elements and
        // another push_back could move them.
        std::vector<NamedPage> named;
        for (size_t p = 0; p < packed.size(); ++p)
            named.push_back({&packed[p], pictureName(plan.target, plan.pages[p].page)});
        writer.write(plistName(plan.target), writePlist(named));
    });

    // A partial run must not write the stamp, or the next full run could take outputs it did not
    // remake for current ones.
    if (!partial) {
        // Files that an earlier manifest made and this one does not are removed.
        const std::vector<std::string> outputs = allOutputs(assets);
        const fs::path listPath = options.outDir / kFileList;
        // The old list has to be read before the new one replaces it below. Only files named there
        // are removed, so others in the folder stay, and so do names with a slash.
        if (fs::exists(listPath)) {
            std::ifstream in(listPath);
            const std::set<std::string> current(outputs.begin(), outputs.end());
            for (std::string line; std::getline(in, line);)
                if (!line.empty() && !current.count(line) && line.find('/') == std::string::npos)
                    fs::remove(options.outDir / line);
        }
        std::string list;
        for (const std::string& name : outputs)
            list += name + "\n";
        writer.write(kFileList, list);
        std::string sizes;
        // Atlas frames are listed under their own names, not under the picture they were packed
        // into; assets with no recorded text are left out.
        for (size_t i = 0; i < assets.size(); ++i)
            if (smallestTexts[i] > 0) {
                char line[160];
                std::snprintf(line, sizeof line, "%s %.1f\n", assets[i].name.c_str(), smallestTexts[i]);
                sizes += line;
            }
        writer.write(kTextSizes, sizes);
        // Last of all, so that a run that throws earlier does not leave this generator's stamp on
        // a folder it did not finish.
        writer.write(kStampFile, stamp);
    }

    // On a full run these counts include the file list, the text sizes and the stamp.
    report.filesWritten = writer.written();
    report.filesUnchanged = writer.unchanged();
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

} // namespace ag
