#pragma once
// Watches labels being typed into, for the typing benchmarks (game and bare window alike): counts the
// letters that appear, from the labels' text at each of their paints, and the paints themselves.

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QObject>

namespace bench {

class TypingWatch : public QObject {
public:
    long letters = 0;
    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = qobject_cast<QLabel*>(watched);
        if (event->type() != QEvent::Paint || !label)
            return false;
        ++paints;
        // A page turn clears the labels; a line only grows while it is typed.
        const qsizetype length = label->text().size();
        const qsizetype before = m_lengths.value(label, 0);
        if (length > before)
            letters += length - before;
        m_lengths.insert(label, length);
        return false;
    }

private:
    QHash<const QLabel*, qsizetype> m_lengths;
};

} // namespace bench
