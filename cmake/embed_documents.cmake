# Writes the registry of the shipped documents into the folder OUT: each document of NAMES (in the registry's order,
# parted by commas) copied from the baked folder DATA, and the source that takes their bytes in. A file that would not
# change is left untouched, so nothing is compiled again.
string(REPLACE "," ";" NAMES "${NAMES}")
set(copies "${OUT}/documents")
file(MAKE_DIRECTORY "${copies}")
set(blobs "")
set(entries "")
foreach(name IN LISTS NAMES)
    if(NOT EXISTS "${DATA}/${name}.json")
        message(FATAL_ERROR "the document ${name} was not baked into ${DATA}")
    endif()
    file(COPY_FILE "${DATA}/${name}.json" "${copies}/${name}.json" ONLY_IF_DIFFERENT)
    string(APPEND blobs "    .global packbound_document_${name}\n"
                        "    .hidden packbound_document_${name}\n"
                        "packbound_document_${name}:\n"
                        "    .incbin \"${copies}/${name}.json\"\n"
                        "packbound_document_${name}_end:\n")
    string(APPEND entries "        {\"${name}\", packbound_document_${name}, packbound_document_${name}_end},\n")
    string(APPEND declarations "extern \"C\" HIDDEN const char packbound_document_${name}[];\n"
                               "extern \"C\" HIDDEN const char packbound_document_${name}_end[];\n")
endforeach()

file(CONFIGURE OUTPUT "${OUT}/embed_documents.cpp" @ONLY CONTENT [[
// Written by the build from the baked documents; the assembler takes each document's bytes in.
#include <optional>
#include <string_view>

asm(R"(
    .pushsection .rodata.packbound_documents, "a", @progbits
@blobs@    .popsection
)");

#define HIDDEN __attribute__((visibility("hidden")))
@declarations@#undef HIDDEN

namespace packbound {

std::optional<std::string_view> compiled_document(std::string_view in_name) {
    struct document {
        std::string_view name;
        const char* begin;
        const char* end;
    };
    static constexpr document DOCUMENTS[] = {
@entries@    };
    for (const document& each : DOCUMENTS) {
        if (each.name == in_name) return std::string_view(each.begin, static_cast<std::size_t>(each.end - each.begin));
    }
    return std::nullopt;
}

} // namespace packbound
]])
