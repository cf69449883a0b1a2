#include "ui/reports/reportModule.h"

#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/uConnection.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlQuote.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportStorage.h"
#include "ui/access/uAcesso.h"
#include "ui/reports/FuncoesRelatorio.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <mutex>

namespace kelpo::ui::reports {

namespace {

std::atomic<bool> modoDesigner{false};

const QString kTituloErro = QStringLiteral("Erro");
const QString kNaoLocalizado = QStringLiteral("Relatório não localizado");

void naoLocalizado() {
  core::mostrarMensagem(kNaoLocalizado, kTituloErro);
}

report::ReportTemplate lerModelo(const QByteArray& bytes, const QString& origem) {
  try {
    return report::ReportTemplate::fromBytes(bytes);
  } catch (const report::EReportError&) {
    throw report::EReportError(
        QStringLiteral("O relatório \"%1\" não está num formato de modelo reconhecido.").arg(origem));
  }
}

TModeloRelatorio linhaDe(const db::ResultSet& r) {
  const db::Row& l = r.rows.front();
  TModeloRelatorio m;
  m.id = int(l[0].toInt64());
  m.nome = l[1].toString();
  m.idGrupo = int(l[2].toInt64());
  m.tipo = l[3].toString();
  m.formulario = l[4].toString();
  m.nomeArquivo = l[5].toString();
  m.modulo = l[6].toString();
  m.relatorio = l[7].toBlob();
  return m;
}

std::optional<TModeloCarregado> carregarDoBanco(const QString& condicao, const db::Params& params) {
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select id, nome, idGrupo, tipo, formulario, nomeArquivo, modulo, relatorio "
                     "from relatorios where ") +
          condicao,
      params);
  if (r.rows.empty()) {
    naoLocalizado();
    return std::nullopt;
  }
  TModeloCarregado c{linhaDe(r), {}};
  c.modelo = lerModelo(c.linha.relatorio, c.linha.nome);
  return c;
}

std::optional<TModeloCarregado> carregarDoArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  if (caminho.isEmpty() || !arquivo.open(QIODevice::ReadOnly)) {
    naoLocalizado();
    return std::nullopt;
  }
  TModeloCarregado c;
  c.linha.nome = caminho;
  c.linha.relatorio = arquivo.readAll();
  c.modelo = lerModelo(c.linha.relatorio, caminho);
  return c;
}

// The template's parameters take the types the callers' field types give,
// before any value is set; a name it does not declare raises.
void aplicarParametros(report::ReportTemplate& modelo, const TParametrosRelatorio& parametros) {
  for (const TParametroRelatorio& p : parametros) {
    auto it = std::find_if(
        modelo.parameters.begin(), modelo.parameters.end(),
        [&](const report::ParameterDef& d) { return d.name.compare(p.nome, Qt::CaseInsensitive) == 0; });
    if (it == modelo.parameters.end())
      throw report::EReportError(QStringLiteral("O relatório não declara o parâmetro \"%1\".").arg(p.nome));
    it->type = TipoConvertido(p.tipo);
  }
}

std::unique_ptr<report::Report> montarRelatorio(report::ReportTemplate modelo,
                                                const TImpressaoRelatorio& impressao) {
  static std::once_flag funcoes;
  std::call_once(funcoes, registrarFuncoesRelatorio);
  aplicarParametros(modelo, impressao.parametros);
  auto rel = std::make_unique<report::Report>(std::move(modelo));
  rel->setConnection(&core::getConnection());
  std::vector<const db::DataSet*> dataSets = impressao.dataSets;
  if (dataSets.size() > size_t(report::kMaxPipelines)) dataSets.resize(report::kMaxPipelines);
  rel->setDataSets(dataSets);
  for (int n = 1; n <= int(impressao.fieldLinks.size()); ++n)
    if (!impressao.fieldLinks[n - 1].isEmpty()) rel->setFieldLink(n, impressao.fieldLinks[n - 1]);
  for (const TParametroRelatorio& p : impressao.parametros) rel->setParameter(p.nome, p.valor);
  return rel;
}

bool podeEditar() {
  const core::IUsuarioLogado* u = core::contextoAtual().usuario;
  TControleAcessoBanco direitos(u ? u->idGrupo() : 0);
  if (direitos.TemAcesso(QStringLiteral("formatador_relatorio"), QStringLiteral("ACE"))) return true;
  core::mostrarMensagem(QStringLiteral("Você não tem permissão de editar relatórios!"),
                        QStringLiteral("Atenção"));
  return false;
}

void abrirDesigner(const TModeloRelatorio& linha) {
  const auto designer = core::ganchos().obter<TDesignerRelatorio>();
  if (designer && designer->editar) designer->editar(linha);
}

void mostrar(const report::RenderedDocument& documento, const QString& titulo, int numCopias, bool arquivada,
             int idRelatorio) {
  const auto apresentador = core::ganchos().obter<TApresentadorRelatorio>();
  if (apresentador && apresentador->mostrar)
    apresentador->mostrar(documento, titulo, numCopias, arquivada, idRelatorio);
}

}  // namespace

report::ParamType TipoConvertido(rtl::TFieldType tipo) {
  using report::ParamType;
  using rtl::TFieldType;
  switch (tipo) {
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
      return ParamType::Integer;
    case TFieldType::ftBoolean:
      return ParamType::Boolean;
    case TFieldType::ftCurrency:
      return ParamType::Currency;
    case TFieldType::ftDate:
      return ParamType::Date;
    case TFieldType::ftTime:
      return ParamType::Time;
    case TFieldType::ftDateTime:
      return ParamType::DateTime;
    case TFieldType::ftMemo:
    case TFieldType::ftBlob:
      return ParamType::Memo;
    default:
      return ParamType::String;  // floats, BCD and small integers too
  }
}

void setReportDesigner(bool controleEdicao) {
  modoDesigner = controleEdicao;
}

bool acessarRelatorioModoDesigner() {
  return modoDesigner;
}

std::optional<TModeloCarregado> carregarModelo(TLocalRelatorio local, int idRelatorio,
                                               const QString& nomeRelatorio) {
  if (local == TLocalRelatorio::lArquivo) return carregarDoArquivo(nomeRelatorio);
  return carregarDoBanco(QStringLiteral("id = :id"), {{QStringLiteral("id"), idRelatorio}});
}

void ImprimeRelatorio(const TImpressaoRelatorio& impressao) {
  auto carregado = carregarModelo(impressao.local, impressao.idRelatorio, impressao.nomeRelatorio);
  if (!carregado) return;
  if (impressao.editar || acessarRelatorioModoDesigner()) {
    if (podeEditar()) abrirDesigner(carregado->linha);
    return;
  }
  auto rel = montarRelatorio(std::move(carregado->modelo), impressao);
  const report::RenderedDocument documento = rel->render();
  if (!impressao.arquivoPdf.isEmpty()) {
    report::writePdf(documento, impressao.arquivoPdf);
    return;
  }
  mostrar(documento, carregado->linha.nome, impressao.numCopias, false, carregado->linha.id);
}

QByteArray ImprimeRelatorioPdf(const TImpressaoRelatorio& impressao) {
  auto carregado = carregarModelo(impressao.local, impressao.idRelatorio, impressao.nomeRelatorio);
  if (!carregado) return {};
  auto rel = montarRelatorio(std::move(carregado->modelo), impressao);
  return report::pdfBytes(rel->render());
}

void imprimeRelatorioSemTela(int idRelatorio) {
  TImpressaoRelatorio impressao;
  impressao.idRelatorio = idRelatorio;
  ImprimeRelatorio(impressao);
}

void ImprimeRelatorioSalvo(int idRelatorio) {
  const db::ResultSet r = core::getConnection().Query(
      QStringLiteral("select id, nome, relatorio from relatorios_salvos where id = :P0"),
      {{QStringLiteral("P0"), idRelatorio}});
  if (r.rows.empty()) {
    naoLocalizado();
    return;
  }
  const QString nome = r.rows.front()[1].toString();
  report::RenderedDocument documento;
  try {
    documento = report::RenderedDocument::fromArchive(r.rows.front()[2].toBlob());
  } catch (const report::EReportError&) {
    throw report::EReportError(
        QStringLiteral("O relatório arquivado \"%1\" não está num formato reconhecido.").arg(nome));
  }
  mostrar(documento, nome, 1, true, 0);
}

bool SalvaRelatorio(const std::vector<const db::DataSet*>& dataSets, const TParametrosRelatorio& parametros,
                    TLocalRelatorio origem, const QString& nomeOrigem, TLocalRelatorio destino,
                    const QString& nomeDestino, const QString& dataSetDestino) {
  QString tabela = QStringLiteral("relatorios_salvos");
  if (destino == TLocalRelatorio::lDatabase && !dataSetDestino.isEmpty()) {
    const auto dic = core::dicionarioPublicado();
    if (!dic || !dic->getTabela(dataSetDestino)) {
      core::mostrarMensagem(QStringLiteral("Tabela de relatórios [%1] não localizada").arg(dataSetDestino),
                            kTituloErro);
      return false;
    }
    tabela = dataSetDestino.toLower();
  }
  std::optional<TModeloCarregado> carregado =
      origem == TLocalRelatorio::lArquivo
          ? carregarDoArquivo(nomeOrigem)
          : carregarDoBanco(QStringLiteral("nome = :nome"), {{QStringLiteral("nome"), nomeOrigem}});
  if (!carregado) return false;
  TImpressaoRelatorio impressao;
  impressao.dataSets = dataSets;
  impressao.parametros = parametros;
  const QByteArray arquivo = montarRelatorio(std::move(carregado->modelo), impressao)->render().toArchive();
  if (destino == TLocalRelatorio::lArquivo) {
    QFile f(nomeDestino);
    if (!f.open(QIODevice::WriteOnly) || f.write(arquivo) != arquivo.size())
      throw rtl::EInOutError(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(nomeDestino));
    return true;
  }
  db::Connection& c = core::getConnection();
  const QString t = db::quoteName(tabela);
  const db::Params chave{{QStringLiteral("nome"), nomeDestino}, {QStringLiteral("relatorio"), arquivo}};
  if (c.Execute(QStringLiteral("update %1 set relatorio = :relatorio where nome = :nome").arg(t), chave) > 0)
    return true;
  if (tabela == u"relatorios_salvos") {
    const core::IUsuarioLogado* u = core::contextoAtual().usuario;
    c.Execute(QStringLiteral("insert into relatorios_salvos (idRelatorio, idUsuario, nome, relatorio) "
                             "values (:idRelatorio, :idUsuario, :nome, :relatorio)"),
              {{QStringLiteral("idRelatorio"), carregado->linha.id},
               {QStringLiteral("idUsuario"), u ? u->id() : 0},
               {QStringLiteral("nome"), nomeDestino},
               {QStringLiteral("relatorio"), arquivo}});
  } else {
    c.Execute(QStringLiteral("insert into %1 (nome, relatorio) values (:nome, :relatorio)").arg(t), chave);
  }
  return true;
}

std::vector<TItemRelatorio> relatoriosDaTela(const QString& classe, const QString& whereExtra) {
  QString sql = QStringLiteral(
      "select id, nome, sistema from relatorios where formulario = :classe "
      "and coalesce(idGrupo, 0) <> -2");
  if (!whereExtra.isEmpty()) sql += QStringLiteral(" and ( ") + whereExtra + QStringLiteral(" )");
  std::vector<TItemRelatorio> itens;
  for (const db::Row& r : core::getConnection().Query(sql, {{QStringLiteral("classe"), classe}}).rows)
    itens.push_back({int(r[0].toInt64()), r[1].toString(), r[2].toString()});
  return itens;
}

void MostraExplorer() {
  const auto explorador = core::ganchos().obter<TExploradorRelatorios>();
  if (!explorador || !explorador->mostrar) {
    core::mostrarMensagem(QStringLiteral("Não há nenhuma classe Report Explorer registrada."), kTituloErro);
    return;
  }
  explorador->mostrar();
}

}  // namespace kelpo::ui::reports
