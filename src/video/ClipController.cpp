/*
 * Handles the clip controls: Set Start, Set End, Enter in the two time fields, and Play Clip. Each
 * of these does nothing while no video is open. The clip times live in the ClipState that the
 * constructor binds by reference. setClipStart and setClipEnd write both the value and the text of
 * its field. After each change the opposite end is pulled along, so the start never ends up after
 * the end.
 */
#include "ClipController.h"

#include "ClipTime.h"
#include "Dialogs.h"
#include "EventLog.h"
#include "MediaPlayer.h"
#include "TransportController.h"

#include <QLineEdit>

namespace lw {

namespace {

// Copies the field's font and changes only its weight, so the family and size stay as they were.
void setBold(QLineEdit* field, bool bold)
{
    QFont font = field->font();
    font.setBold(bold);
    field->setFont(font);
}

} // namespace

ClipController::ClipController(VideoSeams seams, VideoControls controls, ClipState& clip,
                               TransportController& transport)
    : s_(seams), c_(controls), clip_(clip), transport_(transport)
{
}

void ClipController::setClipStart(std::int32_t ms)
{
    clip_.clipStartMs = ms;
    c_.timeStart->setText(intToTimeStr(ms));
}

void ClipController::setClipEnd(std::int32_t ms)
{
    clip_.clipEndMs = ms;
    c_.timeEnd->setText(intToTimeStr(ms));
}

// The end watch is switched off here; only Play Clip switches it on.
void ClipController::resetClip(std::int32_t durationMs)
{
    setClipEnd(durationMs);
    setClipStart(0);
    clip_.clipEndWatch = false;
}

void ClipController::trimleftbuttonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Set Start clicked."));
    if (!videoOpen(s_.player))
        return;
    setClipStart(s_.player.positionGetTime());
    // A start at or past the end drags the end to the same position, giving an empty clip instead
    // of a reversed one: a start of 5000 with an end of 3000 leaves both at 5000.
    if (clip_.clipStartMs >= clip_.clipEndMs)
        setClipEnd(s_.player.positionGetTime());
}

void ClipController::trimrightbuttonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Set End is clicked."));
    if (!videoOpen(s_.player))
        return;
    setClipEnd(s_.player.positionGetTime());
    // The same rule from the other side: an end at or before the start drags the start to it.
    if (clip_.clipStartMs >= clip_.clipEndMs)
        setClipStart(s_.player.positionGetTime());
}

void ClipController::trimleftbuttonMouseDown() { setBold(c_.timeStart, true); }
void ClipController::trimleftbuttonMouseUp() { setBold(c_.timeStart, false); }
void ClipController::trimrightbuttonMouseDown() { setBold(c_.timeEnd, true); }
void ClipController::trimrightbuttonMouseUp() { setBold(c_.timeEnd, false); }

void ClipController::playtrimmedbuttonClick()
{
    s_.log.logEvent(QStringLiteral(" ---> Play Clip is clicked."));
    if (!videoOpen(s_.player))
        return;
    clip_.clipEndWatch = true;
    // play() is called only when playState is not already 1; the seek runs either way, so playback
    // restarts from the clip start.
    if (transport_.state().playState != 1)
        s_.player.play();
    s_.player.positionSetTime(clip_.clipStartMs);
    transport_.state().playState = 1;
    transport_.showPauseButton();
}

std::optional<std::int32_t> ClipController::typedTime(const QLineEdit* field)
{
    const std::optional<TimeOfDay> time = parseTimeOfDay(field->text());
    if (!time) {
        s_.dialogs.error(invalidTimeMessage(field->text()));
        return std::nullopt;
    }
    // The parsed time carries no milliseconds, so the result is whole seconds: "12:34:56" gives
    // 45296000.
    return getTimeInMilliseconds(*time);
}

void ClipController::timeStartKeyPress(int key)
{
    if (key != kEnter || !videoOpen(s_.player))
        return;
    s_.log.logEvent(QStringLiteral(" ---> Pressed Enter on Movie Start Time (Input Settings)."));
    const std::optional<std::int32_t> ms = typedTime(c_.timeStart);
    if (!ms)
        return;
    // Stored without setClipStart, so the field keeps the text as typed; only an end that gets
    // dragged along is rewritten.
    clip_.clipStartMs = *ms;
    if (clip_.clipStartMs >= clip_.clipEndMs)
        setClipEnd(clip_.clipStartMs);
}

void ClipController::timeEndKeyPress(int key)
{
    if (key != kEnter || !videoOpen(s_.player))
        return;
    s_.log.logEvent(QStringLiteral(" ---> Pressed Enter on Movie End Time (Input Settings)."));
    const std::optional<std::int32_t> ms = typedTime(c_.timeEnd);
    if (!ms)
        return;
    clip_.clipEndMs = *ms;
    if (clip_.clipStartMs >= clip_.clipEndMs)
        setClipStart(clip_.clipEndMs);
}

} // namespace lw
