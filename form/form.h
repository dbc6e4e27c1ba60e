// The window's controls by name, typed, for the handlers.
#pragma once

#include "form/caption_label.h"
#include "form/channel_slider.h"
#include "form/frame_control.h"
#include "form/option_button.h"
#include "form/shape_control.h"
#include "form/text_field.h"

#include <QPushButton>
#include <QWidget>

namespace form {

struct Form {
    QWidget* frmRGB = nullptr;
    TextField* txtDecimal = nullptr;
    FrameControl* fraGry = nullptr;
    ShapeControl* shpGry = nullptr;
    FrameControl* fraWht = nullptr;
    ShapeControl* shpWht = nullptr;
    FrameControl* fraBlk = nullptr;
    ShapeControl* shpBlk = nullptr;
    OptionButton* optBG = nullptr;
    OptionButton* optFG = nullptr;
    TextField* txtBH = nullptr;
    TextField* txtGH = nullptr;
    TextField* txtRH = nullptr;
    QPushButton* cmdQuit = nullptr;
    TextField* txtB = nullptr;
    TextField* txtG = nullptr;
    TextField* txtR = nullptr;
    ChannelSlider* sldR = nullptr;
    ChannelSlider* sldG = nullptr;
    ChannelSlider* sldB = nullptr;
    CaptionLabel* Label12 = nullptr;
    LineControl* Line1 = nullptr;
    CaptionLabel* Label9 = nullptr;
    CaptionLabel* Label10 = nullptr;
    CaptionLabel* Label11 = nullptr;
    CaptionLabel* lblText = nullptr;
    CaptionLabel* lblBG = nullptr;
    CaptionLabel* lblFG = nullptr;
    ShapeControl* shpFG = nullptr;
    ShapeControl* shpBG = nullptr;
    CaptionLabel* Label8 = nullptr;
    CaptionLabel* Label7 = nullptr;
    CaptionLabel* Label6 = nullptr;
    CaptionLabel* Label5 = nullptr;
    CaptionLabel* Label4 = nullptr;
    CaptionLabel* Label3 = nullptr;
    CaptionLabel* Label2 = nullptr;
    CaptionLabel* Label1 = nullptr;

    // Finds every control among the window's children by its object name; a control that is
    // missing or of the wrong kind stops the program, since the window cannot work without it.
    static Form bind(QWidget* window);
};

} // namespace form
