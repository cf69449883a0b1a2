// Department levels derived from the department mask: a code of level n is
// the digit groups of levels 1 to n, stored without separators.
#pragma once

#include <QString>
#include <QStringList>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::core {

// Rebuilds the levels from MASK_DEPARTAMENTO (nothing while it is empty or
// when they were built from the same mask).
void carregarDivisoes();
const QStringList& getDivisoesDepartamento();

int getNivelDepartamento(const QString& codigo);   // 1-based, -1 when no level fits
int getTamanhoNivelDepartamento(int nivel);        // -1 out of range
int getTamanhoTotalDepartamento(int nivel);        // -1 out of range
QString getMascaraDepartamentoParcial(int nivel);  // "99;0; " for level 1 of "99\.999;0; "
// The registration number of the department or of its nearest ancestor that
// has one; `qrDepartamentos` holds `codigo` and `numInscricao`.
QString getInscricaoDepartamento(const QString& codDepartamento, db::DataSet& qrDepartamentos);

}  // namespace kelpo::core
