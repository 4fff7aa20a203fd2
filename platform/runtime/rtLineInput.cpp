/*
 * Cuts lines out of a byte buffer that is refilled from the device in blocks of up to 65536 bytes;
 * a line is turned from cp1252 into text once its end is known.
 */
#include "rtLineInput.h"

#include "rtCodePage.h"
#include "rtError.h"

#include <QIODevice>

namespace rt {

bool LineInput::fill()
{
    m_buffer = m_buffer.mid(m_position) + m_file.read(1 << 16);
    m_position = 0;
    if (m_buffer.isEmpty() && !m_file.atEnd())
        raise(err::DeviceIO);
    return !m_buffer.isEmpty();
}

bool LineInput::next(QString& line)
{
    if (m_position >= m_buffer.size() && !fill())
        return false;
    qsizetype end;
    while ((end = m_buffer.indexOf('\r', m_position)) < 0) {
        const qsizetype before = m_buffer.size() - m_position;
        fill();
        if (m_buffer.size() == before) {  // the file ends without a line end
            line = fromCp1252(m_buffer);
            m_buffer.clear();
            m_position = 0;
            return true;
        }
    }
    line = fromCp1252(m_buffer.mid(m_position, end - m_position));
    m_position = end + 1;
    // A CR can be the last byte of a block. Reading on first lets the check below see its LF,
    // which would otherwise open the next line.
    if (m_position >= m_buffer.size())
        fill();
    if (m_position < m_buffer.size() && m_buffer[m_position] == '\n')
        ++m_position;
    return true;
}

}  // namespace rt
