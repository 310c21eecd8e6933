#pragma once
// The character formatting of one run of RTF text, as the reader and the writer both see it:
// fonts and colours as indexes into the file's tables (colour 0 is automatic).

struct RtfRunFormat {
  int font = -1;        // -1: none stated
  int halfPoints = -1;  // -1: none stated
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int foreground = 0;
  int background = 0;

  bool operator==(const RtfRunFormat&) const = default;
};
