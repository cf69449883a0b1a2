// The searches of the audit log viewer, kept apart from its window: the
// facet lists of a period, the entries of one page with their count, and
// the texts the window shows. Every value reaches SQL bound.
#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <map>

namespace kelpo::ui {

// The eight columns of log_ocorrencias a facet list filters, in the order
// of the lists.
inline const std::array<QString, 8> colunasFacetasLog{QStringLiteral("usuario"),    QStringLiteral("sistema"),
                                                      QStringLiteral("operacao"),   QStringLiteral("tabela"),
                                                      QStringLiteral("versao"),     QStringLiteral("maquina"),
                                                      QStringLiteral("formulario"), QStringLiteral("ip")};

inline constexpr int ENTRADAS_POR_PAGINA_LOG = 1000;

struct TFiltroLog {
  QDate dataInicial, dataFinal;  // both days included
  // Column -> codes chosen; a column without codes is not filtered. Codes
  // compare ignoring case.
  std::map<QString, QStringList> facetas;
  QString palavraChave;  // keywords separated by ";"
};

struct TPaginaLog {
  int64_t total = 0;
  int paginas = 0;
  int pagina = 0;        // 0 when nothing matched
  int64_t primeiro = 0;  // numbers of the entries shown, 1-based
  int64_t ultimo = 0;
  db::ResultSet ocorrencias;  // id, usuario, datahora, operacao, sistema, tabela, chave, formulario, versao,
                              // maquina, ip
};

// The distinct combinations of the eight columns in the period, newest
// version first, under the facets of every column but `exceto`.
db::ResultSet consultarFacetasLog(db::Connection& c, const TFiltroLog& filtro, const QString& exceto = {});

// The entries matching the filter, newest first: their count and page
// `pagina` (clamped to the pages there are). A keyword matches when it
// occurs, ignoring case and taken literally, in any column of the entry or
// of one of its lines; every keyword must match.
TPaginaLog consultarOcorrenciasLog(db::Connection& c, const TFiltroLog& filtro, int pagina);

// The keywords of the keyword box: split at ";", blanks trimmed, empty ones dropped.
QStringList palavrasChaveLog(const QString& texto);
// The keyword text of a window opened for one record: the key, then the
// field value unless the text already holds it.
QString palavraChaveRegistro(const QString& chave, const QString& valorCampo);
// "torvik.torvik" in any case is the general module's basic registers.
QString descricaoSistemaLog(const QString& sistema);
// The entries group's caption.
QString legendaPaginaLog(const TPaginaLog& p, double segundos);

}  // namespace kelpo::ui
