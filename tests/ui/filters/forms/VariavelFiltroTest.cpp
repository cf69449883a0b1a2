#include "ui/filters/forms/VariavelFiltro.h"

#include "platform/db/MemDataSet.h"
#include "platform/widgets/DBRadioGroup.h"
#include "ui/pickers/forms/FramePesquisaModelo.h"

#include "../../pickers/forms/PickersTeste.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kelpo::ui {
namespace {

class VariavelFiltro : public test::PickersBanco {
 protected:
  void SetUp() override {
    PickersBanco::SetUp();
    c.Execute(QStringLiteral(
        "create table variaveis_filtros (id serial primary key, modulo varchar(20) not null,"
        " rotina varchar(100) not null, nome varchar(50) not null, idUsuario int not null, idGrupoUsuario "
        "int,"
        " visivelParaTodos int not null default 0);"
        "create table variaveis_filtros_comp (id serial primary key, idVariaveisFiltro int not null"
        " references variaveis_filtros on delete cascade, chave varchar(50) not null, valor text);"
        "insert into variaveis_filtros (modulo, rotina, nome, idUsuario, idGrupoUsuario, visivelParaTodos)"
        " values ('Torvik', 'FrmRelatorio', 'De outro', 99, 99, 0), ('Torvik', 'FrmRelatorio', 'Geral', 99, "
        "99, 1)"));
    tela.setObjectName(QStringLiteral("FrmRelatorio"));
    nome = new QLineEdit(&tela);
    nome->setObjectName(QStringLiteral("edtNome"));
    ordem = new widgets::DBRadioGroup(&tela);
    ordem->setObjectName(QStringLiteral("rgOrdem"));
    ordem->SetItems({QStringLiteral("Nome"), QStringLiteral("Código")});
    empresas = new TFramePesquisaModeloMultiplos(&tela);
    empresas->setObjectName(QStringLiteral("FrameEmpresas"));
    empresas->setConfigFrame(QStringLiteral("Empresa"), QStringLiteral("hierarquias"),
                             QStringLiteral("codigo"), QStringLiteral("nome"), QString(), QString(), trchar,
                             QString(), QString());
    eventos.AddField(QStringLiteral("codigo"), rtl::Variant::Type::String, 4);
    eventos.AddField(QStringLiteral("marcado"), rtl::Variant::Type::String, 1);
    eventos.CreateDataSet();
    for (const char* k : {"0012", "0020"}) {
      eventos.Append();
      eventos.FieldByName(QStringLiteral("codigo")).SetAsString(QString::fromLatin1(k));
      eventos.Post();
    }
  }
  void registrar(TVariavelFiltro& v) {
    v.add(nome);
    v.add(ordem);
    v.add(empresas);
    v.add(&eventos, QStringLiteral("marcado"), QStringLiteral("codigo"));
    v.add(new QLabel(&tela), QStringLiteral("rotulo"));  // a kind not kept
  }
  QWidget tela;
  QLineEdit* nome;
  widgets::DBRadioGroup* ordem;
  TFramePesquisaModeloMultiplos* empresas;
  db::MemDataSet eventos;
};

TEST_F(VariavelFiltro, ASavedSetBringsEveryRegisteredControlBack) {
  TVariavelFiltro salvar(&tela);
  registrar(salvar);
  EXPECT_EQ(salvar.getFiltrosNomes(), (QStringList{"(Novo)", "Geral"}));  // not another user's own
  nome->setText(QStringLiteral("Ana"));
  ordem->SetItemIndex(-1);
  empresas->setSelecionados(QStringLiteral("0001;0105"));
  eventos.SetRecNo(2);
  eventos.Edit();
  eventos.FieldByName(QStringLiteral("marcado")).SetAsString(QStringLiteral("S"));
  eventos.Post();
  salvar.SalvarFiltros(QStringLiteral("Mensal"), 3, true);
  EXPECT_EQ(salvar.getFiltrosNomes(), (QStringList{"(Novo)", "Geral", "Mensal"}));

  nome->clear();
  ordem->SetItemIndex(1);
  empresas->clearFrame();
  eventos.Edit();
  eventos.FieldByName(QStringLiteral("marcado")).SetAsString(QStringLiteral("N"));
  eventos.Post();

  TVariavelFiltro carregar(&tela);
  registrar(carregar);
  EXPECT_FALSE(carregar.AlterouFiltro());
  carregar.CarregarFiltros(QStringLiteral("MENSAL"));
  EXPECT_EQ(nome->text(), "Ana");
  EXPECT_EQ(ordem->ItemIndex(), -1);
  EXPECT_EQ(empresas->txtDescricao->text(), "2 registros selecionados");
  EXPECT_EQ(eventos.FieldByName(QStringLiteral("marcado")).AsString(), "S");
  EXPECT_FALSE(carregar.AlterouFiltro());
  nome->setText(QStringLiteral("Bia"));
  EXPECT_TRUE(carregar.AlterouFiltro());

  // Saving again under the same name replaces the values and keeps one set.
  carregar.SalvarFiltros(QStringLiteral("mensal"), 3, true);
  EXPECT_EQ(carregar.getFiltrosNomes(), (QStringList{"(Novo)", "Geral", "mensal"}));
  const auto valores = c.Query(QStringLiteral("select chave, valor from variaveis_filtros_comp order by id"));
  ASSERT_EQ(valores.rows.size(), 5u);
  EXPECT_EQ(valores.rows[0][1].toString(), "Bia");
  EXPECT_EQ(valores.rows[3][1].toString(), "<s>0020<sv>S<fvc>");
}

}  // namespace
}  // namespace kelpo::ui
