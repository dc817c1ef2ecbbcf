// The simple controls: caption, push button, text field and drop-down list.
#pragma once

#include "upp/core/callback.h"
#include "upp/core/value.h"
#include "upp/gui/ctrl.h"

namespace Upp {

class Label : public Ctrl {
public:
    Label();
    // An ampersand would mark an access key; the texts here carry none.
    Label& SetLabel(const char* text);
    String GetText() const;
};

class Button : public Ctrl {
public:
    Button();
    Button& SetLabel(const char* text);
    String GetLabel() const;
    // Runs the moment the button goes down (mouse press, or the Space key), before release.
    Callback WhenPush;
    // Runs on release; the program leaves it empty.
    Callback WhenAction;
};

class EditField : public Ctrl {
public:
    EditField();
    // The text as 8-bit UTF-8 bytes.
    String GetText() const;
    void SetText(const String& text);
};

class DropList : public Ctrl {
public:
    DropList();
    DropList& Add(const Value& key, const Value& text);
    void SetIndex(int index);
    int GetIndex() const;
    int GetCount() const;
    Value GetKey(int index) const;
    Value GetValue(int index) const;
    // The key of the selected entry; nothing when none is selected.
    Value GetData() const;

private:
    Vector<Value> keys_;
    Vector<Value> texts_;
};

// Opens the address in the default browser; a failure is not reported.
void LaunchWebBrowser(const String& url);

// The modal information message: information icon and sound, the text, one "OK" button, titled
// with the application name.
void PromptOK(const String& text);

// The application name: the executable's file name without its extension.
String GetAppName();

} // namespace Upp
