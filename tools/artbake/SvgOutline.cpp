/*
 * Reads only the structure of an SVG, its bakeable groups and pivot markers, without rendering it.
 * Parse feeds the text to GLib's markup parser, whose callbacks track the nesting depth in a
 * shared ParseState and append to its outline in document order. Structural problems are noted in
 * that state while parsing goes on, and Parse throws the first one once the markup itself has
 * proved well formed.
 */
#include "artbake/SvgOutline.h"

#include <glib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace tf {

namespace {

struct ParseState {
    SvgOutline outline;
    std::string fileName;
    int depth = 0;
    bool sawRoot = false;
    std::string problem; // first structural error found
};

// "svg:g" and "g" are the same element for our purposes.
const char* LocalName(const char* name) {
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

const char* Attribute(const char** names, const char** values, const char* wanted) {
    // Plain names win wherever they stand: with both x:id and id present, id is used. The returned
    // text belongs to the parser, so callers copy what they keep.
    for (int i = 0; names[i]; ++i)
        if (std::strcmp(LocalName(names[i]), wanted) == 0 && std::strchr(names[i], ':') == nullptr)
            return values[i];
    for (int i = 0; names[i]; ++i) // tolerate a prefixed attribute (e.g. svg:id) if there is no plain one
        if (std::strcmp(LocalName(names[i]), wanted) == 0) return values[i];
    return nullptr;
}

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

void StartElement(GMarkupParseContext* context, const char* element, const char** names, const char** values,
                  gpointer userData, GError** /*error*/) {
    auto* state = static_cast<ParseState*>(userData);
    const char* local = LocalName(element);
    // The root sees 0 and its direct children 1; EndElement undoes the increment.
    const int depth = state->depth++;
    if (depth == 0) {
        state->sawRoot = true;
        if (std::strcmp(local, "svg") != 0 && state->problem.empty())
            state->problem = std::string("the root element is <") + element + ">, not <svg>";
        return;
    }
    const char* id = Attribute(names, values, "id");
    if (!id) return;
    // Comes before the depth test, so a marker counts at any nesting level below the root.
    if (std::strcmp(local, "circle") == 0 && EndsWith(id, "_pivot"))
        state->outline.pivotMarkers.emplace_back(id);
    if (depth != 1 || std::strcmp(local, "g") != 0) return;
    const char* bake = Attribute(names, values, "data-bake");
    // A skipped group is no part at all, so requiring it or giving it a sidecar pivot makes the
    // bake fail.
    if (bake && std::strcmp(bake, "skip") == 0) return;

    int line = 0, column = 0;
    g_markup_parse_context_get_position(context, &line, &column);
    // Must run before the push_back below, or the group would find itself.
    if (state->outline.HasPart(id) && state->problem.empty())
        state->problem = "line " + std::to_string(line) + ": a second top-level group has id '" + id + "'";
    SvgPart part;
    part.id = id;
    part.line = line;
    // Kept as raw text; ArtBaker::Bake parses it and reports a bad value with the group's line.
    if (const char* pivot = Attribute(names, values, "data-pivot")) part.dataPivot = pivot;
    state->outline.parts.push_back(std::move(part));
}

void EndElement(GMarkupParseContext*, const char*, gpointer userData, GError**) {
    --static_cast<ParseState*>(userData)->depth;
}

} // namespace

bool SvgOutline::HasPart(const std::string& id) const {
    return std::any_of(parts.begin(), parts.end(), [&](const SvgPart& p) { return p.id == id; });
}

bool SvgOutline::HasMarker(const std::string& id) const {
    return std::find(pivotMarkers.begin(), pivotMarkers.end(), id) != pivotMarkers.end();
}

SvgOutline SvgOutline::Parse(const std::string& text, const std::string& fileName) {
    ParseState state;
    state.fileName = fileName;
    GMarkupParser parser{};
    parser.start_element = StartElement;
    parser.end_element = EndElement;
    GMarkupParseContext* context =
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &state, nullptr);
    GError* error = nullptr;
    // end_parse finds documents that stop early, such as one with an unclosed group. It is skipped
    // when parsing has already failed, so error is set at most once.
    const bool ok = g_markup_parse_context_parse(context, text.data(), gssize(text.size()), &error) &&
                    g_markup_parse_context_end_parse(context, &error);
    g_markup_parse_context_free(context);
    if (!ok) {
        std::string message =
            fileName + ": not a valid SVG: " + (error ? error->message : "unreadable markup");
        if (error) g_error_free(error);
        throw std::runtime_error(message);
    }
    if (!state.sawRoot) throw std::runtime_error(fileName + ": not a valid SVG: the file has no elements");
    if (!state.problem.empty()) throw std::runtime_error(fileName + ": " + state.problem);
    // A member is not moved implicitly on return, so std::move avoids copying the lists.
    return std::move(state.outline);
}

} // namespace tf
