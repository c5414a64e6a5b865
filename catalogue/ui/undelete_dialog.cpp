#include "catalogue/ui/undelete_dialog.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include "app/program.h"
#include "catalogue/ui/catalogue_browser.h"
#include "platform/widgets/fonts.h"

UndeleteDialog::UndeleteDialog(Program& program, QWidget* parent) : QDialog(parent), program_(program) {
  setObjectName(QStringLiteral("TUndeleteForm"));
  setWindowTitle(QString());
  // No caption text and no buttons on the frame: Done is the way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);
  setFont(ArialFont(13));
  setFixedSize(413, 169);

  DeleteBox = new QGroupBox(QStringLiteral("Records to be Deleted"), this);
  DeleteBox->setObjectName(QStringLiteral("DeleteBox"));
  DeleteBox->setGeometry(8, 4, 289, 157);
  DeleteList = new QListWidget(DeleteBox);
  DeleteList->setObjectName(QStringLiteral("DeleteList"));
  DeleteList->setGeometry(8, 20, 273, 129);
  DeleteList->setSelectionMode(QAbstractItemView::SingleSelection);
  DeleteList->setAccessibleName(DeleteBox->title());

  RestoreButton = new QPushButton(QStringLiteral("Restore Record"), this);
  RestoreButton->setObjectName(QStringLiteral("RestoreButton"));
  RestoreButton->setGeometry(305, 20, 100, 33);
  RestoreButton->setEnabled(false);
  RestoreButton->setAutoDefault(false);
  RestoreButton->setAccessibleName(RestoreButton->text());
  SetTextColour(RestoreButton, Qt::blue);
  DoneButton = new QPushButton(QStringLiteral("Done"), this);
  DoneButton->setObjectName(QStringLiteral("DoneButton"));
  DoneButton->setGeometry(305, 128, 100, 33);
  DoneButton->setAccessibleName(DoneButton->text());
  SetTextColour(DoneButton, Qt::red);

  connect(DeleteList, &QListWidget::itemSelectionChanged, this, &UndeleteDialog::DeleteListClick);
  connect(RestoreButton, &QPushButton::clicked, this, &UndeleteDialog::RestoreButtonClick);
  connect(DoneButton, &QPushButton::clicked, this, &UndeleteDialog::DoneButtonClick);
}

QStringList UndeleteDialog::FlagList() const {
  QStringList flags;
  for (int i = 0; i < DeleteList->count(); ++i) flags << DeleteList->item(i)->text();
  return flags;
}

void UndeleteDialog::AppendFlag(const QString& entry) { DeleteList->addItem(entry); }

void UndeleteDialog::ClearFlags() {
  DeleteList->clear();
  RestoreButton->setEnabled(false);
}

bool UndeleteDialog::HasFlags() const { return DeleteList->count() > 0; }

void UndeleteDialog::DeleteListClick() {
  RestoreButton->setEnabled(!DeleteList->selectedItems().isEmpty());
}

void UndeleteDialog::RestoreButtonClick() {
  const QList<QListWidgetItem*> selected = DeleteList->selectedItems();
  if (!selected.isEmpty()) {
    CatalogueBrowser& browser = program_.browser();
    browser.RestoreListEntry(selected.front()->text());
    delete DeleteList->takeItem(DeleteList->row(selected.front()));
    DeleteList->clearSelection();
  }
  if (DeleteList->count() == 0) {
    CatalogueBrowser& browser = program_.browser();
    RestoreButton->setEnabled(false);
    browser.Undelete->setEnabled(false);
    browser.UndeleteButton->setEnabled(false);
    browser.UpdateButton->setEnabled(false);
  }
}

void UndeleteDialog::DoneButtonClick() {
  program_.browser().IndexBox->viewport()->update();
  done(QDialog::Accepted);
}

// Escape (there is no close box) does what Done does.
void UndeleteDialog::reject() { DoneButtonClick(); }
