#include "core/util/uDepartamento.h"

#include "core/base/Constantes.h"
#include "core/base/StringTokenizer.h"
#include "platform/db/DataSet.h"

namespace kelpo::core {
namespace {

QStringList divisoes;
QString mascaraDasDivisoes;
bool construidas = false;

const QString kSufixo = QStringLiteral(";0; ");

// Built on first use, and again whenever the mask has changed since.
const QStringList& niveis() {
  carregarDivisoes();
  return divisoes;
}

}  // namespace

void carregarDivisoes() {
  if (MASK_DEPARTAMENTO.isEmpty() || (construidas && mascaraDasDivisoes == MASK_DEPARTAMENTO)) return;
  const QString semSufixo = MASK_DEPARTAMENTO.left(MASK_DEPARTAMENTO.size() - 4);
  divisoes = TStringTokenizer(semSufixo, QStringLiteral("\\."), stCaseInsensitive).getTokens();
  mascaraDasDivisoes = MASK_DEPARTAMENTO;
  construidas = true;
}

const QStringList& getDivisoesDepartamento() {
  return niveis();
}

int getNivelDepartamento(const QString& codigo) {
  qsizetype resto = codigo.size();
  const QStringList& n = niveis();
  for (int i = 0; i < n.size(); ++i) {
    if (n[i].size() == resto) return i + 1;
    resto -= n[i].size();
  }
  return -1;
}

int getTamanhoNivelDepartamento(int nivel) {
  const QStringList& n = niveis();
  if (nivel < 1 || nivel > n.size()) return -1;
  return int(n[nivel - 1].size());
}

int getTamanhoTotalDepartamento(int nivel) {
  const QStringList& n = niveis();
  if (nivel < 1 || nivel > n.size()) return -1;
  int total = 0;
  for (int i = 0; i < nivel; ++i) total += int(n[i].size());
  return total;
}

QString getMascaraDepartamentoParcial(int nivel) {
  const QStringList& n = niveis();
  if (nivel < 1 || nivel > n.size()) return {};
  return n.mid(0, nivel).join(QStringLiteral("\\.")) + kSufixo;
}

QString getInscricaoDepartamento(const QString& codDepartamento, db::DataSet& qrDepartamentos) {
  QString codigo = codDepartamento;
  for (;;) {
    const int nivel = getNivelDepartamento(codigo);
    if (qrDepartamentos.Locate(QStringLiteral("codigo"), rtl::Variant(codigo))) {
      const db::Field& f = qrDepartamentos.FieldByName(QStringLiteral("numInscricao"));
      if (!f.IsNull() && !f.AsString().isEmpty()) return f.AsString();
    }
    if (nivel <= 1) return {};
    codigo = codigo.left(getTamanhoTotalDepartamento(nivel - 1));
  }
}

}  // namespace kelpo::core
