// Stored code (PL/pgSQL) and long SQL are written as raw-string templates
// whose {{name}} placeholders are filled here, never assembled line by line.
#pragma once

#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

namespace kelpo::core {

using TValoresModelo = std::vector<std::pair<QString, QString>>;

// The template with every {{name}} replaced by its value. A value of several
// lines that fills a placeholder standing alone after the indentation of its
// line keeps that indentation on each of its lines. A placeholder without a
// value, or a value that no placeholder uses, is a programming error:
// EArgumentoInvalido names it.
QString preencherModelo(QStringView modelo, const TValoresModelo& valores = {});

}  // namespace kelpo::core
