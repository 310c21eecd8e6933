#pragma once
// Pictures inside text (pasted from a web page, say): the document's image resources drawn where
// their characters stand, at the size the text asks for, on the screen and on paper.

class QAbstractTextDocumentLayout;

void registerInlineImages(QAbstractTextDocumentLayout& layout);
