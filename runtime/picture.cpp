#include "runtime/picture.h"

#include "runtime/check.h"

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
    RT_CHECK(found != index.end(), "picture '%.*s' is not built in", static_cast<int>(name.size()), name.data());
    return found->second;
}

} // namespace rt
