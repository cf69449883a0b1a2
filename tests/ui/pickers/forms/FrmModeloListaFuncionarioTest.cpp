#include "ui/pickers/forms/FrmModeloListaFuncionario.h"

#include "PickersTeste.h"
#include "core/base/Ganchos.h"
#include "core/db/QueryBuilder.h"
#include "platform/db/Query.h"
#include "platform/widgets/DataSource.h"
#include "platform/widgets/FormRegistry.h"
#include "ui/pickers/forms/FrameTipoPessoa.h"

#include <QLineEdit>

namespace kelpo::ui {
namespace {

const char* const kListas[] = {
    "TFormFuncionarioLista", "TFormEstagiarioLista",  "TFormSocioDiretorLista",
    "TFormAutonomoLista",    "TFormEstatutarioLista", "TFormServidorAposentadoLista",
    "TFormPensionistaLista", "TFormTerceirosLista",   "TFormCandidatosLista"};

class FormPessoas : public TFormModeloLista, public IListaPessoas {
  Q_OBJECT

 public:
  explicit FormPessoas(QWidget* parent = nullptr) : TFormModeloLista(parent) {
    setDataSetProprio(builderPessoas()->CreateQuery(true));
  }
  std::unique_ptr<core::TQueryBuilder> builderPessoas() override {
    return std::make_unique<core::TQueryBuilder>(QStringLiteral("pessoas"), QString(), true);
  }
};

// A screen of one person's records: the notes kept on the person.
class FormNotas : public TFormModeloListaFuncionario {
  Q_OBJECT

 public:
  using TFormModeloListaFuncionario::TFormModeloListaFuncionario;
  bool FrameTipoPessoa1Select() override {
    if (!TFormModeloListaFuncionario::FrameTipoPessoa1Select()) return false;
    auto q = std::make_unique<db::Query>(core::getConnection());
    q->SetSQL(QStringLiteral("select * from notas where idPessoa = :P0 order by id"));
    q->Parameters().set(QStringLiteral("P0"), FrameTipoPessoa1->IdPessoa());
    q->Open();
    setDataSetProprio(std::move(q));
    return true;
  }
};

class ListaFuncionario : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    for (const char* n : kListas) widgets::RegisterFormClass<FormPessoas>(QString::fromLatin1(n));
    c.Execute(QStringLiteral(
        "alter table pessoas add column dataAdmissao date, add column codCargo varchar(6),"
        " add column codDepartamento varchar(12), add column ctps_numero varchar(8), add column ctps_serie "
        "varchar(5);"
        "create table departamentos (codigo varchar(12) primary key, nome varchar(40));"
        "create table notas (id int primary key, idPessoa int, texto varchar(40));"
        "insert into departamentos values ('0102', 'Compras');"
        "insert into pessoas values (2, '000045', 'Bruno', 'F', '0', '0105', '2020-03-02', '000012', '0102',"
        " '1234567', '001');"
        "insert into notas values (1, 2, 'Elogio'), (2, 2, 'Advertência');"));
    form = widgets::Form::create<FormNotas>();
  }
  void TearDown() override {
    for (const char* n : kListas) widgets::UnregisterFormClass(QString::fromLatin1(n));
    core::ganchos().instalar(TCatalogoAcesso{});
  }
  std::unique_ptr<FormNotas> form;
};

TEST_F(ListaFuncionario, PickingAPersonFillsTheHeaderAndTheRightToInclude) {
  EXPECT_FALSE(form->btnSalvar->isEnabled());
  EXPECT_TRUE(form->btnSelecionar->isHidden());
  form->FrameTipoPessoa1->setIdPessoa(2, false);
  EXPECT_EQ(form->txtNomeCargo->text(), "Analista");
  EXPECT_EQ(form->txtNomeDepartamento->text(), "Compras");
  EXPECT_EQ(form->txtAdmissao->text(), "02/03/2020");
  EXPECT_EQ(form->txtCtpsSerie->text(), "001");
  EXPECT_TRUE(form->btnSalvar->isEnabled());
  EXPECT_EQ(form->dataSet()->RecordCount(), 2);
  form->setConsulta(true);
  EXPECT_FALSE(form->btnSelecionar->isHidden());
  EXPECT_TRUE(form->btnSelecionar->isEnabled());

  core::ganchos().instalar(TCatalogoAcesso{
      .temAcesso = [](const QString&, const QString& operacao) { return operacao != QLatin1String("INC"); }});
  auto semInclusao = widgets::Form::create<FormNotas>();
  semInclusao->FrameTipoPessoa1->setIdPessoa(2, false);
  EXPECT_EQ(semInclusao->txtNomeCargo->text(), "Analista");
  EXPECT_FALSE(semInclusao->btnSalvar->isEnabled());

  // The person gone meanwhile: the message, and nothing is listed.
  c.Execute(QStringLiteral("delete from pessoas"));
  test::Respostas respostas{widgets::mrOk};
  EXPECT_FALSE(form->FrameTipoPessoa1Select());
  ASSERT_EQ(respostas.messages().size(), 1u);
  EXPECT_EQ(respostas.messages()[0].text, "Matrícula inexistente.");
  EXPECT_EQ(form->dataSet(), nullptr);
  EXPECT_EQ(form->txtNomeCargo->text(), "");
}

TEST_F(ListaFuncionario, DeletionAsksAndAVetoKeepsTheRow) {
  form->FrameTipoPessoa1->setIdPessoa(2, false);
  bool perguntado = false;
  form->OnDelete = [&] {
    perguntado = true;
    return false;
  };
  {
    test::Respostas respostas{widgets::mrYes};
    form->btnExcluirClick();
    EXPECT_TRUE(perguntado);
    EXPECT_EQ(respostas.messages()[0].text, "Confirma a exclusão do registro?");
  }
  EXPECT_EQ(form->dataSet()->RecordCount(), 2);
  form->OnDelete = nullptr;
  {
    test::Respostas respostas{widgets::mrNo};
    form->btnExcluirClick();
    EXPECT_FALSE(form->respondeuExcluir());
  }
  EXPECT_EQ(form->dataSet()->RecordCount(), 2);
}

}  // namespace
}  // namespace kelpo::ui

#include "FrmModeloListaFuncionarioTest.moc"
