#include "runtime/picture.h"

#include "runtime/check.h"

#include <cstdio>
#include <unordered_map>

namespace rt {

Picture picture(std::string_view name)
{
    // Reels fetch their symbol picture on every tick, so look-ups go through an index built once.
    static const auto index = [] {
        std::unordered_map<std::string_view, Picture> byName;
        for (const PictureInfo& info : pictureCatalogue())
            byName.emplace(info.name, &info);
        return byName;
    }();
    const auto found = index.find(name);
    if (found == index.end()) {
        std::fprintf(stderr, "rinne-rescue: missing picture '%.*s'\n", static_cast<int>(name.size()), name.data());
        RT_CHECK(false, "picture not built in");
    }
    return found->second;
}

} // namespace rt
