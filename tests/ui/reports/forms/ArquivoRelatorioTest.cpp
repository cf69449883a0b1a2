// Archiving a previewed run: the archive button, the proposed name, the
// duplicate-name warning, the stored pages and the refusals.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "platform/rtl/Exception.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/reports/forms/FrmRBArchiver.h"
#include "ui/reports/forms/PreviewRelatorio.h"
#include "ui/reports/reportModule.h"

#include "fixtures/ReportFixtures.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QDate>
#include <QLineEdit>

using namespace kelpo;
using namespace kelpo::ui::reports;
using namespace kelpo::report;

namespace {

class Usuario : public core::IUsuarioLogado {
 public:
  int id() const override { return 9; }
  int idGrupo() const override { return 4; }
  QString login() const override { return "ana"; }
  bool hasRestricoes() const override { return false; }
  QStringList getListaHierarquias() const override { return {}; }
  QStringList getListaHierarquiasLotacao() const override { return {}; }
  QStringList getListaDepartamentos() const override { return {}; }
};

class Interacao : public core::TInteracaoSemTela {
 public:
  bool ocorrencias(const core::TListaOcorrencias* erros, const core::TListaOcorrencias* advertencias,
                   const core::TListaOcorrencias*, const QString&, bool) override {
    for (const auto* lista : {erros, advertencias})
      if (lista)
        for (const auto& m : *lista) vistas << m.texto;
    return !erros || erros->isEmpty();
  }
  QStringList vistas;
};

class ArquivoRelatorio : public kelpo::test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table relatorios (id serial primary key, nome varchar(100), idGrupo int, tipo varchar(10),
        formulario varchar(100), nomeArquivo varchar(100), modulo varchar(10), relatorio bytea);
      create table relatorios_salvos (id serial primary key, idRelatorio int not null, idUsuario int not null,
        nome varchar(100) not null, relatorio bytea not null, restricao char(1) not null,
        dataArquivamento timestamp not null default now());
      create table grupos_usuario (id int primary key, nome varchar(50));
      insert into grupos_usuario values (4, 'RH');
    )"));
    ReportTemplate t;
    t.name = "Relação";
    t.body.bands.push_back(report::test::band(BandKind::Title, 8, {report::test::label("RELAÇÃO", 0)}));
    idRelatorio = int(c.Query("insert into relatorios (nome, relatorio) values ('Relação', :r) returning id",
                              {{"r", t.toBytes()}})
                          .rows.front()[0]
                          .toInt64());
    // The print road hands the run to the desktop's preview.
    core::ganchos().instalar(TApresentadorRelatorio{
        [this](const RenderedDocument& d, const QString& titulo, int, bool arquivada, int id) {
          preview = std::make_unique<TPreviewRelatorio>(d, titulo, id, arquivada);
        }});
    widgets::RegisterFormClass<TFormRBArchiver>("TFormRBArchiver");
    TImpressaoRelatorio impressao;
    impressao.idRelatorio = idRelatorio;
    impressao.dataSets = {linha.get()};
    ImprimeRelatorio(impressao);
  }
  void TearDown() override { widgets::UnregisterFormClass("TFormRBArchiver"); }

  std::unique_ptr<TFormRBArchiver> janela() { return widgets::Form::create<TFormRBArchiver>(preview.get()); }

  Interacao interacao;
  Usuario usuario;
  core::TContextoScope contexto{core::TContexto{.conexao = &c, .usuario = &usuario, .interacao = &interacao}};
  int idRelatorio = 0;
  std::unique_ptr<db::MemDataSet> linha = report::test::memData({{"n", rtl::Variant::Type::Integer}}, {{1}});
  std::unique_ptr<TPreviewRelatorio> preview;
};

TEST_F(ArquivoRelatorio, ArchivingTwiceProposesTheSameNameAndTheSecondWarns) {
  ASSERT_TRUE(preview);
  ASSERT_NE(preview->acaoArquivar(), nullptr);
  const QString proposto = "Relação - " + QDate::currentDate().toString("dd-MM-yyyy");
  auto primeira = janela();
  EXPECT_EQ(primeira->txtNome->text(), proposto);
  EXPECT_EQ(primeira->restricoes->button(1)->text(), "Disponível para mim e usuários do meu grupo (RH)");
  EXPECT_EQ(primeira->restricoes->checkedId(), 0);
  primeira->btnSalvar->click();
  EXPECT_EQ(primeira->ModalResult(), widgets::mrOk);
  EXPECT_TRUE(interacao.vistas.isEmpty());
  EXPECT_EQ(texto(QStringLiteral("select idRelatorio || ':' || idUsuario || ':' || nome || ':' || restricao "
                                 "from relatorios_salvos")),
            QStringLiteral("%1:9:%2:1").arg(idRelatorio).arg(proposto));
  EXPECT_EQ(c.Query("select relatorio from relatorios_salvos").rows.front()[0].toBlob(),
            preview->document().toArchive());

  auto segunda = janela();
  EXPECT_EQ(segunda->txtNome->text(), proposto);
  segunda->restricoes->button(2)->setChecked(true);
  segunda->btnSalvar->click();
  EXPECT_EQ(interacao.vistas,
            QStringList{"Já existe um relatório arquivado com o nome informado. Isso poderá "
                        "dificultar a identificação do relatório."});
  EXPECT_EQ(texto("select string_agg(restricao, ',' order by id) from relatorios_salvos"), "1,3");
}

TEST_F(ArquivoRelatorio, DuplicateNameIgnoresCaseAndBlanksWithinOneTemplateOnly) {
  c.Execute(
      "insert into relatorios_salvos (idRelatorio, idUsuario, nome, relatorio, restricao) "
      "values (:a, 9, 'Fechamento', 'x', '1'), (:b, 9, 'Outro', 'x', '1')",
      {{"a", idRelatorio}, {"b", idRelatorio + 1}});
  struct Caso {
    QString nome;
    bool avisa;
  };
  for (const Caso& caso : {Caso{"  FECHAMENTO ", true}, Caso{"fechamento", true}, Caso{"Outro", false},
                           Caso{"Fechamento 2", false}}) {
    interacao.vistas.clear();
    auto j = janela();
    j->txtNome->setText(caso.nome);
    EXPECT_TRUE(j->validar());
    EXPECT_EQ(!interacao.vistas.isEmpty(), caso.avisa) << caso.nome.toStdString();
  }
  auto vazio = janela();
  vazio->txtNome->setText("   ");
  interacao.vistas.clear();
  EXPECT_FALSE(vazio->validar());
  EXPECT_EQ(interacao.vistas, QStringList{"Nome para arquivamento não informado"});
}

TEST_F(ArquivoRelatorio, RefusedWithoutUserOrWithoutAStoredTemplatesPreview) {
  auto mensagem = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const rtl::Exception& e) {
      return e.Message();
    }
    return QString();
  };
  TPreviewRelatorio deArquivo(preview->document(), "arquivo.rtm", 0, false);
  EXPECT_EQ(mensagem([&] { widgets::Form::create<TFormRBArchiver>(&deArquivo); }),
            "Não foi possível capturar o id do relatório emitido.");
  {
    core::TContextoScope semUsuario(core::TContexto{.conexao = &c, .interacao = &interacao});
    EXPECT_EQ(mensagem([&] { janela(); }), "Usuário não logado. Impossível salvar relatório.");
  }
  EXPECT_EQ(c.Query("select count(*) from relatorios_salvos").rows.front()[0].toInt64(), 0);
}

TEST_F(ArquivoRelatorio, ArchiveButtonOnlyForAFreshRunWhileTheWindowIsRegistered) {
  const int id =
      int(c.Query("insert into relatorios_salvos (idRelatorio, idUsuario, nome, relatorio, restricao) "
                  "values (:r, 9, 'Guardado', :a, '1') returning id",
                  {{"r", idRelatorio}, {"a", preview->document().toArchive()}})
              .rows.front()[0]
              .toInt64());
  ImprimeRelatorioSalvo(id);
  EXPECT_EQ(preview->titulo(), "Guardado");
  EXPECT_EQ(preview->acaoArquivar(), nullptr);

  widgets::UnregisterFormClass("TFormRBArchiver");
  TImpressaoRelatorio impressao;
  impressao.idRelatorio = idRelatorio;
  impressao.dataSets = {linha.get()};
  ImprimeRelatorio(impressao);
  EXPECT_EQ(preview->acaoArquivar(), nullptr);
}

}  // namespace
