#pragma once

#include "script/bind.h"
#include "toolkit/bitmap_font.h"

namespace Vellum {

// The fields that the font's records share, declared alike on each record class that has them, after the fields it
// declared first. Each is declared as a field of the record itself, which is what scripts hold.
template <class Record>
Quill::Script::Class<Record>& BindBoxFields(Quill::Script::Class<Record>& record) {
    using Field = int Record::*;
    return record.Stored("offsetX", Field{&BitmapFont::Box::offsetX})
        .Stored("offsetY", Field{&BitmapFont::Box::offsetY})
        .Stored("width", Field{&BitmapFont::Box::width})
        .Stored("height", Field{&BitmapFont::Box::height})
        .Stored("advance", Field{&BitmapFont::Box::advance})
        .Stored("x", Field{&BitmapFont::Box::x})
        .Stored("y", Field{&BitmapFont::Box::y});
}

template <class Record>
Quill::Script::Class<Record>& BindGlyphFields(Quill::Script::Class<Record>& record) {
    using Field = int Record::*;
    return BindBoxFields(record).Stored("channel", Field{&BitmapFont::Glyph::channel});
}

} // namespace Vellum
