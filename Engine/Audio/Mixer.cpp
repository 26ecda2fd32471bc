#include "Engine/Audio/Mixer.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;  // 23 ms: an effect is heard as what sets it off is seen
constexpr int EffectChannels = 16;
constexpr int AnyChannel = -1;
constexpr int AllChannels = -1;
constexpr int Forever = -1;

template <class Sound, class Load>
Sound* loadOnce(std::map<std::string, Sound*>& loaded, const std::string& name, Load load) {
    const auto [entry, isNew] = loaded.emplace(name, nullptr);
    if (!isNew) return entry->second;
    if (const auto file = Files::require(name)) {
        entry->second = load(file->c_str());
        if (!entry->second) LOG_ERROR("cannot read %s: %s", file->c_str(), Mix_GetError());
    }
    return entry->second;
}

// The sound library under SDL writes each step of a vain search for a sound card to stderr, some nine lines
// before SDL gives up; they are diagnostics, and the error is the one line below.
void noteSoundLibrary(const char* file, int line, const char* function, int, const char* pattern, ...) {
    if (!Log::isVerbose()) return;
    std::va_list arguments;
    va_start(arguments, pattern);
    const std::string text = formatList(pattern, arguments);
    va_end(arguments);
    LOG_TAGGED("alsa", "%s:%d (%s) %s", file, line, function, text.c_str());
}

// Loaded for good, so that SDL loads the same library with this handler in it.
void quietenSoundLibrary() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(noteSoundLibrary);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    quietenSoundLibrary();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver ||
        Mix_OpenAudioDevice(SampleRate, MIX_DEFAULT_FORMAT, Stereo, BufferSamples, nullptr, 0) != 0) {
        LOG_ERROR("no audio device, so the game is silent: %s", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);  // or the driver that failed would stay chosen
        return nullptr;
    }
    Mix_AllocateChannels(EffectChannels);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    for (const auto& [name, tune] : tunes) Mix_FreeMusic(tune);
    for (const auto& [name, chunk] : effects) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Music* Mixer::music(const std::string& name) { return loadOnce(tunes, name, Mix_LoadMUS); }

Mix_Chunk* Mixer::effect(const std::string& name) {
    return loadOnce(effects, name, [](const char* file) { return Mix_LoadWAV(file); });
}

void Mixer::playMusic(const std::string& name, bool loops) {
    if (Mix_Music* tune = music(name)) Mix_PlayMusic(tune, loops ? Forever : 1);
}

void Mixer::setMusicPaused(bool isPaused) { isPaused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

void Mixer::stopMusic() { Mix_HaltMusic(); }

void Mixer::playEffect(const std::string& name, bool loops) {
    if (Mix_Chunk* chunk = effect(name)) Mix_PlayChannel(AnyChannel, chunk, loops ? Forever : 0);
}

void Mixer::setEffectsPaused(bool isPaused) { isPaused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels); }

void Mixer::stopEffects() { Mix_HaltChannel(AllChannels); }

}  // namespace engine
