/*
 * Feeds the expanded commands of a rig to a builder, one for each skeleton in turn, and turns
 * every finished skeleton into JSON. `bakeRigs` wraps this in one job per rig.
 */
#include "tools/bake/rigs/Rigs.h"

#include "tools/bake/rigs/Expander.h"
#include "tools/bake/rigs/SkeletonBuilder.h"
#include "tools/bake/rigs/SkeletonCompact.h"
#include "tools/bake/rigs/SkeletonJson.h"

#include <memory>
#include <optional>

namespace bake {

std::map<std::string, nlohmann::json>
compileRig(const Source& rig, const std::vector<Source>& library, const PictureIndex& pictures) {
    std::map<std::string, nlohmann::json> files;
    std::optional<SkeletonBuilder> builder;
    // Nothing marks the end of a skeleton, so it is stored when the next one begins and once more
    // after the last command.
    const auto finishSkeleton = [&] {
        if (builder)
            files[builder->skeleton().name] = toJson(builder->skeleton());
    };

    expandRig(rig, library, [&](const Command& command) {
        if (command.keyword() == "skeleton") {
            finishSkeleton();
            // Checked after the store above, so that the skeleton just finished counts too.
            if (files.contains(command.word(1)))
                command.fail("there already is a skeleton \"" + command.word(1) + '"');
            builder.emplace(command, pictures);
        } else if (builder) {
            builder->run(command);
        } else {
            command.fail('"' + command.keyword() + "\" stands before the first \"skeleton\"");
        }
    });
    finishSkeleton();
    return files;
}

void bakeRigs(Oven& oven, const PictureIndex& pictures) {
    // The jobs copy these pointers, which keeps the data alive after this function returns.
    const auto rigs = std::make_shared<const std::vector<Source>>(oven.sources("rigs", ".rig"));
    const auto index = std::make_shared<const PictureIndex>(pictures);
    // A rig may include any other, so all of them are inputs of each job.
    const Fingerprint inputs(*rigs, pictures.fingerprint());

    for (std::size_t i = 0; i < rigs->size(); ++i)
        oven.add((*rigs)[i].path, inputs, [=](Outputs& out) {
            for (const auto& [name, json] : compileRig((*rigs)[i], *rigs, *index))
                out.write("json/" + name + ".skel", toCompact(json));
        });
}

} // namespace bake
