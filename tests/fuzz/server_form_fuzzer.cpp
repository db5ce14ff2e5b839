#include <cstdint>
#include <cstdlib>

#include "engine/base/files.h"
#include "server/service/service.h"

// The first line is the path and the rest the form. No request may make the server fail.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Zentara::Server::Service service(Engine::ResourcePath("catalogue") / Zentara::Storage::FileName,
                                                  Engine::ResourcePath("data/phrases"));
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto lineEnd = input.find('\n');
    const auto reply = lineEnd == std::string_view::npos
                           ? service.Answer("GET", input)
                           : service.Answer("POST", input.substr(0, lineEnd), input.substr(lineEnd + 1));
    if (reply.status >= 500) std::abort();
    return 0;
}
