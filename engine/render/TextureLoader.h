// Brings pictures onto the GPU ahead of need. One worker thread decodes each file strip by strip
// into texels of its texture's format; the GL thread uploads strips for a bounded number of bytes
// a frame (`pump`), so loading never stops a frame for long and no whole decoded copy of a picture
// is ever held beside its texture. When a texture is needed before it is in (a draw, a context
// loss), `finish` brings it in at once: it uploads what the worker has decoded and waits for the
// rest, or decodes it on the calling thread if the worker has not begun it.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace eng {

class Texture2D;

class TextureLoader {
public:
    static TextureLoader& instance();
    ~TextureLoader();

    // Takes a pending texture (Texture2D::createPending) with its file's bytes; `name` is what
    // is recorded as missing when the data turns out broken. With `now` false the worker leaves
    // it until `start` (or until it is needed, then `finish` decodes it on the calling thread).
    void load(Texture2D* texture, std::vector<uint8_t> bytes, std::string name, bool now);
    // Hands a texture taken with `now` false to the worker.
    void start(Texture2D* texture);
    // Uploads decoded strips for up to `byteBudget` bytes (GL thread, once a frame).
    void pump(size_t byteBudget);
    // Brings one queued texture in completely now (GL thread).
    void finish(Texture2D* texture);
    // While held, the worker takes up no picture: nothing but what a frame draws is decoded or
    // uploaded until the hold ends (the director holds it until its first frame is drawn, so
    // that pictures wanted ahead do not compete with the first frame). `finish` still works.
    void holdWork(bool held);
    bool isWorkHeld() const { return held_; }
    // Textures queued and not yet in.
    size_t pendingCount() const { return jobs_.size(); }
    // Textures `finish` had to bring in because they were needed before they were in: each is
    // a frame that waited for a picture.
    unsigned broughtInAtOnce() const { return broughtInAtOnce_; }
    // Forgets what is queued and stops the worker (before the GL context goes, and at exit).
    void shutdown();

private:
    struct Job;
    TextureLoader() = default;
    void work();
    // Uploads the job's decoded strips (up to `budget` bytes, which it lowers); true when the
    // job is over and its texture final.
    bool drain(Job& job, size_t* budget);
    std::shared_ptr<Job> jobOf(const Texture2D* texture) const;
    void decodeHere(Job& job);

    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::condition_variable progress_;
    std::deque<std::shared_ptr<Job>> jobs_; // the list is the GL thread's; job states are guarded
    std::thread worker_;
    bool stopping_ = false;
    bool held_ = false; // guarded by the mutex; read unguarded on the GL thread only
    unsigned broughtInAtOnce_ = 0;
};

} // namespace eng
