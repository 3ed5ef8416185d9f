#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Image;
class Text;
class Ui;
struct Magazine;

/// The rounds in a magazine, as "12/30" or "Empty".
class AmmoInfo : public Component {
public:
    /// A row in `parent`, in ink unless it is `outlined` for a dark surface.
    static AmmoInfo& Build(const Ui& parent, float size = 26, bool outlined = false);

    Ref<Text> roundsText;
    Ref<Image> roundsImage;

    void Set(const Magazine& magazine);
};

/// A number of magazines.
class MagsInfo : public Component {
public:
    static MagsInfo& Build(const Ui& parent, float size = 26, bool outlined = false);

    Ref<Text> magsText;
    Ref<Image> magsImage;

    void Set(int magazines);
};

} // namespace ironhold
