// Checks the gazetteer and compiles it into one C++ source: a bzip2 block per county plus its facts.
//
// Usage: make_county_tables <gazetteer folder> <output .cpp>
//
// The folder holds counties.tsv (index, display name, file, records; tab-separated, '#' starts a
// comment line) and one text file per county. Any departure from the table format stops the build
// with "file:line: reason" so the faulty record can be found at once; nothing is written then.
#include <bzlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct County {
    std::string name;
    fs::path file;
    int records = 0;
    int manifestLine = 0;
    // Filled from the file.
    std::string text;
    int lines = 0;
    std::vector<unsigned char> block;
};

struct FormatError {
    std::string where;
    std::string reason;
};

[[noreturn]] void fail(const fs::path& file, int line, const std::string& reason) {
    throw FormatError{file.string() + ":" + std::to_string(line), reason};
}

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = std::move(buffer).str();
    return !in.bad();
}

std::vector<std::string_view> splitAt(std::string_view text, char delimiter) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find(delimiter, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool isPrintable(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

bool parseCount(std::string_view text, int& value) {
    if (text.empty() || text.size() > 9) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::vector<County> readManifest(const fs::path& folder) {
    const fs::path manifest = folder / "counties.tsv";
    std::string text;
    if (!readFile(manifest, text)) fail(manifest, 0, "cannot read the manifest");
    if (!text.empty() && text.back() == '\n') text.pop_back();

    std::vector<County> counties;
    int lineNo = 0;
    for (std::string_view line : splitAt(text, '\n')) {
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string_view> columns = splitAt(line, '\t');
        if (columns.size() != 4)
            fail(manifest, lineNo,
                 "expected 4 tab-separated columns (index, name, file, records), found " +
                     std::to_string(columns.size()));
        int index = 0;
        if (!parseCount(columns[0], index) || index != static_cast<int>(counties.size()))
            fail(manifest, lineNo,
                 "index \"" + std::string(columns[0]) + "\" should be " + std::to_string(counties.size()) +
                     ": counties are listed in index order");
        County county;
        county.name = columns[1];
        if (county.name.empty() || !isPrintable(county.name))
            fail(manifest, lineNo, "the display name must be non-empty printable ASCII");
        if (columns[2].empty() || columns[2].find('/') != std::string_view::npos)
            fail(manifest, lineNo, "the file must be a plain file name in the gazetteer folder");
        county.file = folder / columns[2];
        if (!parseCount(columns[3], county.records))
            fail(manifest, lineNo, "the record count \"" + std::string(columns[3]) + "\" is not a number");
        county.manifestLine = lineNo;
        counties.push_back(std::move(county));
    }
    if (counties.empty()) fail(manifest, lineNo, "lists no county");
    return counties;
}

// Place, county and province must always be there; the gazetteer has no source for some
// parishes and baronies and for any poor law union.
constexpr bool kMayBeEmpty[6] = {false, true, true, true, false, false};
constexpr const char* kFieldName[6] = {"place", "civil parish", "barony", "poor law union", "county", "province"};

void checkRecord(const County& county, int lineNo, std::string_view line) {
    std::vector<std::string_view> fields = splitAt(line, '|');
    if (fields.size() != 6)
        fail(county.file, lineNo,
             "a record has six fields separated by five \"|\", this line has " + std::to_string(fields.size() - 1));
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::string_view field = fields[i];
        if (field.empty()) {
            if (!kMayBeEmpty[i]) fail(county.file, lineNo, std::string("the ") + kFieldName[i] + " field is empty");
            continue;
        }
        if (field.front() == ' ' || field.back() == ' ')
            fail(county.file, lineNo,
                 std::string("the ") + kFieldName[i] + " field \"" + std::string(field) +
                     "\" begins or ends with a blank");
    }
    if (fields[4] != county.name)
        fail(county.file, lineNo,
             "the county field \"" + std::string(fields[4]) + "\" is not the display name \"" + county.name + "\"");
}

void checkCounty(County& county, const fs::path& manifest) {
    if (!readFile(county.file, county.text)) fail(manifest, county.manifestLine, "cannot read " + county.file.string());
    const std::string& text = county.text;

    int lineNo = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n')
            ++lineNo;
        else if (c < 0x20 || c > 0x7E) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", c);
            fail(county.file, lineNo, std::string("byte ") + hex + " is not printable ASCII or a line feed");
        }
    }
    if (!text.empty() && text.back() != '\n') fail(county.file, lineNo, "the last line does not end in a line feed");

    std::string_view body(text);
    if (!body.empty()) body.remove_suffix(1); // the final line feed ends the last line, it does not start another
    lineNo = 0;
    county.lines = 0;
    if (!text.empty()) {
        for (std::string_view line : splitAt(body, '\n')) {
            ++lineNo;
            if (line.empty()) continue;
            checkRecord(county, lineNo, line);
            ++county.lines;
        }
    }
    if (county.lines != county.records)
        fail(county.file, lineNo,
             std::to_string(county.lines) + " records, but the manifest (" + manifest.filename().string() + ":" +
                 std::to_string(county.manifestLine) + ") says " + std::to_string(county.records));
}

void compress(County& county) {
    // bzip2 never grows its input by more than 1% plus 600 bytes.
    unsigned int length = static_cast<unsigned int>(county.text.size() + county.text.size() / 100 + 600);
    county.block.resize(length);
    int rc = BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(county.block.data()), &length, county.text.data(),
                                      static_cast<unsigned int>(county.text.size()),
                                      /*blockSize100k=*/9, /*verbosity=*/0, /*workFactor=*/0);
    if (rc != BZ_OK) fail(county.file, 0, "bzip2 compression failed with code " + std::to_string(rc));
    county.block.resize(length);
}

std::string cString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        // '?' is escaped so that no "??" sequence can read as a trigraph.
        if (c == '"' || c == '\\' || c == '?') out += '\\';
        out += c;
    }
    return out + "\"";
}

template <class Get>
void writeIntTable(std::ostream& out, const char* declaration, const std::vector<County>& counties, Get get) {
    out << "extern " << declaration << " = {";
    for (std::size_t i = 0; i < counties.size(); ++i)
        out << (i % 8 ? " " : "\n    ") << get(counties[i]) << ",";
    out << "\n};\n\n";
}

std::string render(const std::vector<County>& counties) {
    std::ostringstream out;
    out << "// Generated by make_county_tables from the gazetteer; do not edit.\n"
           "#include \"data/county_facts.h\"\n"
           "#include \"data/county_tables.h\"\n\n";
    for (std::size_t i = 0; i < counties.size(); ++i) {
        const County& county = counties[i];
        out << "// " << county.name << ": " << county.text.size() << " bytes of text, " << county.lines << " lines.\n";
        out << "static const unsigned char county_block_" << i << "[" << county.block.size() << "] = {";
        for (std::size_t k = 0; k < county.block.size(); ++k)
            out << (k % 24 ? "," : (k ? ",\n    " : "\n    ")) << static_cast<unsigned>(county.block[k]);
        out << "\n};\n\n";
    }

    long totalLines = 0;
    for (const County& county : counties)
        totalLines += county.lines;

    out << "extern const int CountyCount = " << counties.size() << ";\n\n";
    writeIntTable(out, "const int CountyLength[]", counties, [](const County& c) { return c.block.size(); });
    out << "extern const unsigned char* const CountyData[] = {\n";
    for (std::size_t i = 0; i < counties.size(); ++i)
        out << "    county_block_" << i << ",\n";
    out << "};\n\n";
    out << "extern const char* const CountyName[] = {\n";
    for (const County& county : counties)
        out << "    " << cString(county.name) << ",\n";
    out << "};\n\n";
    writeIntTable(out, "const int CountyLineCount[]", counties, [](const County& c) { return c.lines; });
    writeIntTable(out, "const int CountyTextBytes[]", counties, [](const County& c) { return c.text.size(); });
    out << "extern const int CountyTotalLines = " << totalLines << ";\n";
    return std::move(out).str();
}

// Writes beside the target and renames, so an interrupted run never leaves a half file that looks
// up to date.
bool writeOutput(const fs::path& output, const std::string& content) {
    fs::path temporary = output;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(content.data(), static_cast<std::streamsize>(content.size()))) return false;
    }
    std::error_code error;
    fs::rename(temporary, output, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: make_county_tables <gazetteer folder> <output .cpp>\n";
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path output = argv[2];
    try {
        std::vector<County> counties = readManifest(folder);
        for (County& county : counties) {
            checkCounty(county, folder / "counties.tsv");
            compress(county);
        }
        if (!writeOutput(output, render(counties))) {
            std::cerr << output.string() << ": cannot write the county tables\n";
            return 1;
        }
    } catch (const FormatError& error) {
        std::cerr << error.where << ": " << error.reason << "\n";
        return 1;
    }
    return 0;
}
