#pragma once
// The structure of an art source that librsvg does not expose: which top-level groups are parts, their
// data-pivot attributes, and which pivot markers exist. Read with GLib's markup parser (GLib already comes
// with librsvg).
#include <optional>
#include <string>
#include <vector>

namespace tf {

struct SvgPart {
    std::string id;                       // the group's id, also the sprite name
    std::optional<std::string> dataPivot; // raw data-pivot attribute, e.g. "0.5 0.1"
    int line = 0;                         // source line of the <g>, for messages
};

struct SvgOutline {
    std::vector<SvgPart> parts;            // top-level <g id> in document (paint) order
    std::vector<std::string> pivotMarkers; // ids of <circle id="<part>_pivot"> anywhere in the file

    bool HasPart(const std::string& id) const;
    bool HasMarker(const std::string& id) const;

    // Parses SVG text. `fileName` only names the file in errors (std::runtime_error): not XML, no <svg> root,
    // two parts with one id. Top-level groups without an id and those marked data-bake="skip" are not parts.
    static SvgOutline Parse(const std::string& text, const std::string& fileName);
};

} // namespace tf
