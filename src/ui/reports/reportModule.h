// The print road of every report screen: a stored (or file) template, the
// screen's data sets bound to its pipelines with master-detail links, typed
// parameters, and one output: the preview, a silent PDF file, PDF bytes in
// memory or the template designer. Archived runs are reprinted here too.
// Nothing opens a window: the preview, the designer and the explorer are
// hooks the desktop installs; messages go through the thread's interaction.
#pragma once

#include "platform/report/RenderedDocument.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/TypeCodes.h"
#include "platform/rtl/Variant.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui::reports {

enum class TLocalRelatorio { lArquivo, lDatabase };
enum class TTipoSaida { sArquivo, sTela, sPDF };

struct TParametroRelatorio {
  QString nome;
  rtl::TFieldType tipo = rtl::TFieldType::ftString;
  rtl::Variant valor;
};
using TParametrosRelatorio = std::vector<TParametroRelatorio>;

// One print call. `dataSets`: master first; data set i feeds "DBPipeline<i>"
// (from 1), those past the fifteenth are ignored; the caller keeps them.
// `fieldLinks[n-1]` is FieldLink<n> (the first written without a number):
// pipeline n+1 under pipeline 1, fields each followed by ";".
struct TImpressaoRelatorio {
  std::vector<const db::DataSet*> dataSets;
  TParametrosRelatorio parametros;
  TLocalRelatorio local = TLocalRelatorio::lDatabase;
  int idRelatorio = 0;
  QString nomeRelatorio;  // the template file with lArquivo
  std::array<QString, 14> fieldLinks;
  int numCopias = 1;
  QString arquivoPdf;  // not empty: a silent PDF file instead of the preview
  bool editar = false;
};

// The row of a template as the designer needs it to save under the same rules.
struct TModeloRelatorio {
  int id = 0;
  int idGrupo = 0;
  QString tipo;
  QString formulario;
  QString nome;
  QString nomeArquivo;
  QString modulo;
  QByteArray relatorio;
};

// The desktop shows a rendered run of the template `idRelatorio`;
// `arquivada` marks the reprint of an archived run (whose preview offers no
// archive button).
struct TApresentadorRelatorio {
  std::function<void(const report::RenderedDocument& documento, const QString& titulo, int numCopias,
                     bool arquivada, int idRelatorio)>
      mostrar;
};
// The designer and the explorer of the report repository.
struct TDesignerRelatorio {
  std::function<void(const TModeloRelatorio& modelo)> editar;
};
struct TExploradorRelatorios {
  std::function<void()> mostrar;
};

// The template field type a parameter of field type `tipo` takes.
report::ParamType TipoConvertido(rtl::TFieldType tipo);

// The program-wide designer mode: while set, every print opens the designer.
void setReportDesigner(bool controleEdicao);
bool acessarRelatorioModoDesigner();

// The print road. Messages ("Relatório não localizado", the edit right) go
// to the user and return normally; an undeclared parameter, database and
// engine failures raise.
void ImprimeRelatorio(const TImpressaoRelatorio& impressao);
// The same print rendered into PDF bytes (the web API's road): never the
// designer, no file; empty when the template was not found.
QByteArray ImprimeRelatorioPdf(const TImpressaoRelatorio& impressao);
// A template that reads its own data, printed from the explorer.
void imprimeRelatorioSemTela(int idRelatorio);
// Reprints the archived run `idRelatorio` of relatorios_salvos.
void ImprimeRelatorioSalvo(int idRelatorio);
// Renders the template named `nomeOrigem` (or the file) and keeps the run:
// as an archive file (lArquivo, `nomeDestino` is the path) or in the table
// `dataSetDestino` (relatorios_salvos when empty) under the name `nomeDestino`.
// False when the template or the table was not found (the user was told).
bool SalvaRelatorio(const std::vector<const db::DataSet*>& dataSets, const TParametrosRelatorio& parametros,
                    TLocalRelatorio origem, const QString& nomeOrigem, TLocalRelatorio destino,
                    const QString& nomeDestino, const QString& dataSetDestino = {});
void MostraExplorer();

// The templates a screen offers: those filed under `classe` outside the
// recycle bin, narrowed by `whereExtra` (a condition of the program's own
// code, never the user's text), in the order the database gives them.
struct TItemRelatorio {
  int id = 0;
  QString nome;
  QString sistema;  // "1" for a system template
};
std::vector<TItemRelatorio> relatoriosDaTela(const QString& classe, const QString& whereExtra = {});

// The template of the print (row or file) with its row; none after the
// "not found" message. EReportError when the bytes are not a template.
struct TModeloCarregado {
  TModeloRelatorio linha;
  report::ReportTemplate modelo;
};
std::optional<TModeloCarregado> carregarModelo(TLocalRelatorio local, int idRelatorio,
                                               const QString& nomeRelatorio);

}  // namespace kelpo::ui::reports
