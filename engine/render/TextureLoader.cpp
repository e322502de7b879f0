/*
 * Carries pictures from file bytes to texels to the GPU through a list of jobs shared by two
 * threads. load adds a job, work decodes it into strips on the worker, and pump or finish pass
 * those strips to the texture through drain on the GL thread. With a worker running, one mutex
 * guards the job states and strips; workAvailable_ wakes the worker for new pictures, while
 * progress_ tells either side that strips were added or taken. A texture must go through load
 * first, since start and finish do nothing without a job. A load after shutdown starts a fresh
 * worker.
 */
#include "engine/render/TextureLoader.h"

#include "engine/assets/MissingAssets.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace eng {

namespace {
// Decoded strips a job may hold before the worker waits for the GL thread to take them.
constexpr size_t kMaxBufferedBytes = 4 * 1024 * 1024;
// Rows of RGBA decoded at a time.
constexpr size_t kStripBytes = 256 * 1024;
} // namespace

// One picture on its way in, shared between the list and the worker so that it outlives its
// removal from the list while either still uses it.
struct TextureLoader::Job {
    struct Strip {
        int firstRow = 0;
        int rows = 0;
        std::vector<uint8_t> texels;
    };
    // Waiting jobs are left alone until start makes them Queued, the one state the worker picks
    // up. It then goes through Decoding to Decoded or Broken. Taken means the GL thread claimed
    // the job before the worker did and decodes it itself.
    enum class State { Waiting, Queued, Decoding, Decoded, Broken, Taken };

    RefPtr<Texture2D> texture; // touched on the GL thread only
    std::string name;
    std::vector<uint8_t> bytes; // read-only once queued
    TextureFormat format = TextureFormat::RGBA8888;
    bool begun = false; // GL thread: storage made

    // Guarded by the loader's mutex.
    State state = State::Queued;
    std::deque<Strip> strips;
    // Sum of the sizes of `strips`, counted after conversion: a strip of 256 KB of RGBA counts as
    // 128 KB in RGB565.
    size_t bufferedBytes = 0;
    bool cancelled = false;
};

namespace {
// A browser build without threads has no worker: the GL thread decodes one queued picture a
// frame instead, so loading ahead still spreads over the frames.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kHasWorker = false;
#else
constexpr bool kHasWorker = true;
#endif
} // namespace

TextureLoader& TextureLoader::instance() {
    static TextureLoader loader;
    return loader;
}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined first.
TextureLoader::~TextureLoader() {
    shutdown();
}

void TextureLoader::load(Texture2D* texture, std::vector<uint8_t> bytes, std::string name, bool now) {
    auto job = std::make_shared<Job>();
    job->state = now ? Job::State::Queued : Job::State::Waiting;
    texture->setAwaitingUse(!now);
    job->texture = texture;
    job->name = std::move(name);
    job->bytes = std::move(bytes);
    // Copied here so that the worker can convert texels without touching the texture.
    job->format = texture->format();
    {
        std::lock_guard lock(mutex_);
        // Clears what an earlier shutdown set; otherwise the new worker would leave its loop at
        // once.
        stopping_ = false;
        jobs_.push_back(job);
        if (kHasWorker && !worker_.joinable())
            worker_ = std::thread([this] { work(); });
    }
    workAvailable_.notify_one();
}

// Reads the list without the lock, which holds only on the GL thread: that thread alone changes
// the list, and the worker just searches it.
std::shared_ptr<TextureLoader::Job> TextureLoader::jobOf(const Texture2D* texture) const {
    auto it =
        std::find_if(jobs_.begin(), jobs_.end(), [&](const auto& job) { return job->texture == texture; });
    return it == jobs_.end() ? nullptr : *it;
}

void TextureLoader::start(Texture2D* texture) {
    std::shared_ptr<Job> job = jobOf(texture);
    if (!job)
        return;
    {
        std::lock_guard lock(mutex_);
        if (job->state != Job::State::Waiting)
            return;
        // Behind whatever the worker was given before: that was wanted sooner.
        job->state = Job::State::Queued;
        texture->setAwaitingUse(false);
        jobs_.erase(std::find(jobs_.begin(), jobs_.end(), job));
        // Searched after the erase, which invalidates a deque's iterators. With one job decoding
        // and A and B waiting, starting B gives the order decoding, B, A.
        auto firstWaiting = std::find_if(jobs_.begin(), jobs_.end(),
                                         [](const auto& j) { return j->state == Job::State::Waiting; });
        jobs_.insert(firstWaiting, job);
    }
    workAvailable_.notify_one();
}

// A hold does not interrupt a picture already being decoded, because work looks at the flag only
// between pictures.
void TextureLoader::holdWork(bool held) {
    {
        std::lock_guard lock(mutex_);
        held_ = held;
    }
    workAvailable_.notify_one();
}

// The lock is held while choosing a job and released while decoding it, so the GL thread can take
// strips meanwhile. Each wait is followed by a fresh look at all conditions, which also covers
// spurious wake-ups.
void TextureLoader::work() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (held_) {
            workAvailable_.wait(lock);
            continue;
        }
        auto it = std::find_if(jobs_.begin(), jobs_.end(),
                               [](const auto& job) { return job->state == Job::State::Queued; });
        if (it == jobs_.end()) {
            workAvailable_.wait(lock);
            continue;
        }
        std::shared_ptr<Job> job = *it;
        job->state = Job::State::Decoding;
        lock.unlock();

        bool whole = false;
        if (auto decoder = ImageStripDecoder::open(job->bytes)) {
            const ImageInfo& info = decoder->info();
            const size_t stride = static_cast<size_t>(info.width) * 4;
            // A picture 1024 wide has a stride of 4096 bytes, so 64 rows a strip; at 200 rows high
            // it comes as 64, 64, 64 and 8. The minimum of 1 keeps the loop moving when a single
            // row exceeds kStripBytes.
            const int stripRows = static_cast<int>(std::max<size_t>(1, kStripBytes / stride));
            whole = true;
            for (int y = 0; y < info.height && whole; y += stripRows) {
                Job::Strip strip;
                strip.firstRow = y;
                strip.rows = std::min(stripRows, info.height - y);
                strip.texels.resize(stride * strip.rows);
                if (!decoder->readRows(strip.texels.data(), strip.rows)) {
                    whole = false;
                    break;
                }
                const size_t pixels = static_cast<size_t>(info.width) * strip.rows;
                convertToTexels(strip.texels.data(), pixels, info.premultiplied, job->format,
                                strip.texels.data());
                strip.texels.resize(pixels * bytesPerTexel(job->format));
                // This second lock on the same mutex lives only for one turn of the loop. A break
                // releases it before `lock` is taken again below; holding both would deadlock the
                // thread.
                std::unique_lock wait(mutex_);
                progress_.wait(wait, [&] {
                    // The limit is tested before the strip is added, so the buffer can pass 4 MB
                    // by up to one strip. That also lets a strip larger than the limit through
                    // once the buffer is empty.
                    return stopping_ || job->cancelled || job->bufferedBytes < kMaxBufferedBytes;
                });
                if (stopping_ || job->cancelled) {
                    whole = false;
                    break;
                }
                job->bufferedBytes += strip.texels.size();
                job->strips.push_back(std::move(strip));
                wait.unlock();
                progress_.notify_all();
            }
        }
        lock.lock();
        // Set only after the last strip is in the queue, so whoever sees a final state can also
        // see all the strips.
        job->state = whole ? Job::State::Decoded : Job::State::Broken;
        // The GL thread holds the last reference: the texture must not die on this thread.
        job.reset();
        progress_.notify_all();
    }
}

// Strips are moved out under the lock but uploaded after it is released, so the worker can go on
// decoding during the GL calls.
bool TextureLoader::drain(Job& job, size_t* budget) {
    std::deque<Job::Strip> taken;
    Job::State state;
    {
        std::lock_guard lock(mutex_);
        // Strips are taken whole, so the last may overrun the budget: with 300 KB left and strips
        // of 256 KB, the first leaves 44 KB and the second is still taken, leaving 0.
        while (!job.strips.empty() && *budget > 0) {
            const size_t size = job.strips.front().texels.size();
            *budget -= std::min(*budget, size);
            job.bufferedBytes -= size;
            taken.push_back(std::move(job.strips.front()));
            job.strips.pop_front();
        }
        // While strips remain the job counts as unfinished, even if the worker is done; otherwise
        // endStrips would come before the last rows.
        state = job.strips.empty() ? job.state : Job::State::Decoding;
    }
    if (!taken.empty())
        progress_.notify_all();
    for (const Job::Strip& strip : taken) {
        if (!job.begun) {
            job.begun = true;
            job.texture->beginStrips();
        }
        job.texture->uploadStrip(strip.firstRow, strip.rows, strip.texels.data());
    }
    if (state != Job::State::Decoded && state != Job::State::Broken)
        return false;
    // A picture that broke before its first strip has no storage yet; beginStrips still comes
    // before endStrips.
    if (!job.begun)
        job.texture->beginStrips();
    job.texture->endStrips(state == Job::State::Decoded);
    if (state == Job::State::Broken)
        MissingAssets::instance().recordUnusable(job.name, kNotAPicture);
    return true;
}

void TextureLoader::pump(size_t byteBudget) {
    if (held_)
        return;
    if (!kHasWorker) {
        // Without a worker the byte budget is not applied: one whole picture is decoded and
        // uploaded per call.
        auto it = std::find_if(jobs_.begin(), jobs_.end(),
                               [](const auto& job) { return job->state == Job::State::Queued; });
        if (it != jobs_.end()) {
            std::shared_ptr<Job> job = *it;
            job->state = Job::State::Taken;
            decodeHere(*job);
            jobs_.erase(std::find(jobs_.begin(), jobs_.end(), job));
        }
        return;
    }
    // In the worker's order; textures left for later are passed over.
    for (size_t i = 0; i < jobs_.size() && byteBudget > 0;) {
        Job& job = *jobs_[i];
        bool waiting;
        {
            std::lock_guard lock(mutex_);
            waiting = job.state == Job::State::Waiting;
        }
        if (waiting) {
            ++i;
            continue;
        }
        // Stops at the first job that is not over, so later pictures do not overtake it.
        if (!drain(job, &byteBudget))
            return;
        std::lock_guard lock(mutex_);
        // The next job moves into index i, which is why i is not advanced here.
        jobs_.erase(jobs_.begin() + static_cast<long>(i));
    }
}

void TextureLoader::decodeHere(Job& job) {
    auto decoder = ImageStripDecoder::open(job.bytes);
    const bool whole = decoder && job.texture->streamFrom(*decoder);
    // Without a decoder streamFrom never ran, so the texture must be ended as broken here.
    if (!decoder)
        job.texture->endStrips(false);
    if (!whole)
        MissingAssets::instance().recordUnusable(job.name, kNotAPicture);
}

void TextureLoader::finish(Texture2D* texture) {
    std::shared_ptr<Job> job = jobOf(texture);
    if (!job)
        return;
    ++broughtInAtOnce_;
    bool takeOver = false;
    {
        std::lock_guard lock(mutex_);
        // Claimed under the lock, so the worker, which takes only Queued jobs, cannot start on the
        // same picture.
        if (job->state == Job::State::Queued || job->state == Job::State::Waiting) {
            job->state = Job::State::Taken;
            texture->setAwaitingUse(false);
            takeOver = true;
        }
    }
    if (takeOver) {
        decodeHere(*job);
    } else {
        for (;;) {
            size_t unlimited = SIZE_MAX;
            if (drain(*job, &unlimited))
                break;
            std::unique_lock lock(mutex_);
            // Sleeps until drain has something to do: a new strip, or a final state that may come
            // without one.
            progress_.wait(lock, [&] {
                return !job->strips.empty() || job->state == Job::State::Decoded ||
                       job->state == Job::State::Broken;
            });
        }
    }
    std::lock_guard lock(mutex_);
    jobs_.erase(std::find(jobs_.begin(), jobs_.end(), job));
}

void TextureLoader::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const auto& job : jobs_)
            job->cancelled = true;
    }
    // The worker may be asleep on either condition: waiting for a job, or for room in a full
    // buffer.
    workAvailable_.notify_all();
    progress_.notify_all();
    // Joined without holding the mutex, which the worker needs in order to leave its loop. After
    // this no other thread touches the jobs.
    if (worker_.joinable())
        worker_.join();
    // The textures stay with whoever holds them, empty: nothing draws them half-loaded.
    for (const auto& job : jobs_)
        job->texture->endStrips(true);
    std::lock_guard lock(mutex_);
    jobs_.clear();
}

} // namespace eng
