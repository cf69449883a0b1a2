#include "ui/validation/RptValidacaoDadosCadastrais.h"

#include "core/db/uConnection.h"
#include "platform/db/Connection.h"

namespace kelpo::ui {

namespace {

using namespace report;

const QString kTitulo = QStringLiteral("Validação de dados cadastrais para o eSocial");

Component rotulo(const QString& texto, double left, double width, bool negrito = false) {
  Component c;
  c.kind = ComponentKind::Label;
  c.text = texto;
  c.left = left;
  c.width = width;
  c.height = 5;
  c.font.pointSize = 8;
  c.font.bold = negrito;
  return c;
}

Component campo(const QString& nome, double left, double width) {
  Component c;
  c.kind = ComponentKind::DataField;
  c.field = nome;
  c.left = left;
  c.width = width;
  c.height = 5;
  c.font.pointSize = 8;
  return c;
}

Band faixa(BandKind tipo, std::vector<Component> componentes, const QString& visivel, double altura = 5) {
  Band b;
  b.kind = tipo;
  b.height = altura;
  b.visibleIf = visivel;
  b.components = std::move(componentes);
  return b;
}

struct Bloco {
  const char* titulo;
  const char* parametro;
  std::vector<std::pair<const char*, double>> identificacao;  // field, width
};

}  // namespace

ReportTemplate modeloValidacaoDadosCadastrais() {
  ReportTemplate t;
  t.name = kTitulo;
  t.page.orientation = Orientation::Landscape;
  for (const char* p : {"ppPaginaPorColaborador", "ppImprimeColaboradores", "ppImprimeCargos",
                        "ppImprimeFuncoes", "ppImprimeHorarios", "ppImprimeHierarquias",
                        "ppImprimeDepartamentos", "ppImprimeEventos", "ppImprimeEstabelecimentos"})
    t.parameters.push_back({QString::fromLatin1(p), ParamType::Boolean});
  t.body.pipeline = defaultPipelineName(1);
  Component titulo = rotulo(kTitulo, 0, 200, true);
  titulo.font.pointSize = 12;
  t.body.bands.push_back(faixa(BandKind::Title, {titulo}, {}, 8));
  t.body.bands.push_back(faixa(BandKind::Detail, {}, {}, 0));

  const std::vector<Bloco> blocos{
      {"Colaboradores",
       "ppImprimeColaboradores",
       {{"tipoPessoa", 8}, {"codHierarquia", 18}, {"codDepartamento", 20}, {"codigo", 14}, {"nome", 50}}},
      {"Cargos", "ppImprimeCargos", {{"codigo", 14}, {"nome", 50}}},
      {"Funções", "ppImprimeFuncoes", {{"codigo", 14}, {"nome", 50}}},
      {"Horários de trabalho", "ppImprimeHorarios", {{"id", 14}, {"horario", 50}}},
      {"Hierarquias", "ppImprimeHierarquias", {{"codigo", 18}, {"nome", 50}}},
      {"Departamentos", "ppImprimeDepartamentos", {{"codigo", 18}, {"nome", 50}}},
      {"Eventos", "ppImprimeEventos", {{"codigo", 14}, {"nome", 50}}},
      {"Estabelecimentos", "ppImprimeEstabelecimentos", {{"id", 14}, {"nome", 50}}},
  };
  int n = 2;
  for (const Bloco& b : blocos) {
    Section s;
    s.pipeline = defaultPipelineName(n++);
    s.name = QString::fromUtf8(b.titulo);
    const QString visivel = QString::fromLatin1(b.parametro);
    std::vector<Component> cabecalho{rotulo(QString::fromUtf8(b.titulo), 0, 80, true)};
    std::vector<Component> detalhe;
    double x = 0;
    for (const auto& [nome, largura] : b.identificacao) {
      detalhe.push_back(campo(QString::fromLatin1(nome), x, largura));
      x += largura;
    }
    // The kind as a word: one label per kind, each shown on its rows.
    const std::pair<int, const char*> tipos[] = {{1, "Erro"}, {2, "Crítica"}, {3, "Advertência"}};
    for (const auto& [codigo, texto] : tipos) {
      Component tipo = rotulo(QString::fromUtf8(texto), x, 20);
      tipo.visibleIf = QStringLiteral("tipoOcorrencia = %1").arg(codigo);
      detalhe.push_back(tipo);
    }
    detalhe.push_back(campo(QStringLiteral("grupoOcorrencia"), x + 20, 40));
    detalhe.push_back(campo(QStringLiteral("campo"), x + 60, 25));
    Component ocorrencia = campo(QStringLiteral("ocorrencia"), x + 85, 277 - 20 - (x + 85));
    ocorrencia.kind = ComponentKind::Memo;
    ocorrencia.wordWrap = true;
    ocorrencia.stretch = true;
    detalhe.push_back(ocorrencia);
    s.bands.push_back(faixa(BandKind::Title, std::move(cabecalho), visivel, 7));
    s.bands.push_back(faixa(BandKind::Detail, std::move(detalhe), visivel));
    t.body.subReports.push_back(std::move(s));
  }
  return t;
}

int relatorioValidacaoDadosCadastrais() {
  db::Connection& c = core::getConnection();
  const db::ResultSet r = c.Query(
      QStringLiteral(
          "select id from relatorios where nomeArquivo = :nome and sistema = '1' order by id limit 1"),
      {{QStringLiteral("nome"), QString::fromLatin1(kRptValidacaoDadosCadastrais)}});
  if (!r.rows.empty()) return int(r.rows.front().front().toInt64());
  return int(c.Query(QStringLiteral("insert into relatorios (nome, nomeArquivo, sistema, mostraExplorador, "
                                    "formulario, tipo, modulo, relatorio) values (:titulo, :nome, '1', '1', "
                                    ":formulario, 0, 'FP', :relatorio) returning id"),
                     {{QStringLiteral("titulo"), kTitulo},
                      {QStringLiteral("nome"), QString::fromLatin1(kRptValidacaoDadosCadastrais)},
                      {QStringLiteral("formulario"), QStringLiteral("TFormValidacaoDadosCadastrais")},
                      {QStringLiteral("relatorio"), modeloValidacaoDadosCadastrais().toBytes()}})
                 .rows.front()
                 .front()
                 .toInt64());
}

}  // namespace kelpo::ui
