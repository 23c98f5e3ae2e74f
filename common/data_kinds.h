// Typed identifiers of the data a calculation window hands over: to a
// picture that draws it, or to another window it opens. Plain C++, no
// toolkit: a core file declares the kind of its data beside the data type
// (the cycle's diagram, the chart's cycle) without any window description.
#pragma once

#include <any>

namespace r717 {

// The identifier of a drawing together with the type of the data a handler
// hands to it (void: a drawing without data). Written once, as a constant
// beside the window that shows it:
//   inline constexpr PictureKind<CycleDiagram> kDiagramPicture{"cycle_ph"};
// the constant types the picture declared with it (WindowSpec::Picture), the
// handler's WindowAccess::SetPictureData and the registration of the drawing
// (common/ui/picture.h, RegisterPicture).
template <typename Data = void>
struct PictureKind {
    const char* id;
};
// The identifier of a window a handler opens (WindowAccess::OpenWindow)
// together with the type of the data it opens with; the same constant types
// the opener's registration (common/ui/picture.h, RegisterOpener).
template <typename Data>
struct OpenerKind {
    const char* id;
};

// The data handed to a picture or an opener as the type its kind declares;
// null when nothing was handed. The frame carries the data as std::any
// under the kind's identifier; this is the one place it is taken out.
template <typename Data>
const Data* DataOf(const std::any& data) {
    return std::any_cast<Data>(&data);
}

}  // namespace r717
